/*
 * Keeps fixture texts in a function-local static map, ready whenever another file's constants
 * register during start-up; returned references stay valid as entries are added, and a repeated
 * name throws.
 */
#include "kit/tests/Fixtures.h"

#include <stdexcept>

namespace kittest {

namespace {
std::map<std::string, std::string>& table() {
    static std::map<std::string, std::string> t;
    return t;
}
}  // namespace

const std::string& fixture(const std::string& name, std::string text) {
    auto [it, added] = table().emplace(name, std::move(text));
    if (!added) throw std::logic_error("two fixtures named " + name);
    return it->second;
}

const std::map<std::string, std::string>& fixtures() {
    return table();
}

}  // namespace kittest
