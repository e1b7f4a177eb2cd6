/*
 * Both revenue reports do nothing, so callers may make them at any time; Instance() creates the
 * object on first use.
 */
#include "services/Tavrisk_Adjust.h"

namespace services {

Tavrisk_Adjust& Tavrisk_Adjust::Instance() {
    if (!_Instance) _Instance = std::make_unique<Tavrisk_Adjust>();
    return *_Instance;
}

void Tavrisk_Adjust::trackMaxRevenue(const platform::AdInfo&) {}

void Tavrisk_Adjust::trackAdmobRevenue(const platform::AdValue&) {}

}  // namespace services
