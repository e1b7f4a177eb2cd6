/*
 * Accepts events, ad views and level reports and does nothing with them. Instance() creates the
 * object on first use and the run state owns it. Since the method bodies are empty, calls may come
 * in any order, before or after initByteBrew(), and no argument is read or kept.
 */
#include "services/Tavrisk_ByteBrew.h"

namespace services {

Tavrisk_ByteBrew& Tavrisk_ByteBrew::Instance() {
    if (!_Instance) _Instance = std::make_unique<Tavrisk_ByteBrew>();
    return *_Instance;
}

void Tavrisk_ByteBrew::initByteBrew() {}

void Tavrisk_ByteBrew::logSimpleEvent(const std::string&) {}

void Tavrisk_ByteBrew::logParametierizedEvent(const std::string&, const std::string&, const std::string&) {}

void Tavrisk_ByteBrew::trackBannerAd(const std::string&, const std::string&, const std::string&) {}

void Tavrisk_ByteBrew::trackOpenAd(const std::string&, const std::string&) {}

void Tavrisk_ByteBrew::trackInterAd(const std::string&, const std::string&, const std::string&) {}

void Tavrisk_ByteBrew::trackRVAd(const std::string&, const std::string&, const std::string&) {}

void Tavrisk_ByteBrew::levelStarted(const std::string&, const std::string&) {}

void Tavrisk_ByteBrew::levelCompleted(const std::string&, const std::string&) {}

void Tavrisk_ByteBrew::levelFailed(const std::string&, const std::string&) {}

}  // namespace services
