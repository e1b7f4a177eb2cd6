/*
 * Keeps the single services object that level ends reach through current(), starting with the
 * do-nothing base.
 */
#include "kit/LevelEndServices.h"

namespace kit {

namespace {

std::unique_ptr<LevelEndServices>& installed() {
    static std::unique_ptr<LevelEndServices> services = std::make_unique<LevelEndServices>();
    return services;
}

}  // namespace

LevelEndServices& LevelEndServices::current() {
    return *installed();
}

void LevelEndServices::install(std::unique_ptr<LevelEndServices> services) {
    // Null brings the do-nothing base back, so current() can dereference without a check.
    installed() = services ? std::move(services) : std::make_unique<LevelEndServices>();
}

}  // namespace kit
