/*
 * Keeps one reset function per owner in a map built on first use; adding an owner again replaces
 * its function.
 */
#include "engine/RunStatics.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, std::function<void()>>& table() {
    static std::map<std::string, std::function<void()>> t;
    return t;
}
}  // namespace

void RunStatics::add(const std::string& owner, std::function<void()> reset) {
    table()[owner] = std::move(reset);
}

void RunStatics::reset_all() {
    for (auto& [owner, reset] : table())
        reset();
}

}  // namespace engine
