/*
 * Holds a tween's parameters in a map whose keys are lowered on both write and read, so "EaseType"
 * and "easetype" reach one entry.
 */
#include "engine/tween/TweenArgs.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
std::string lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values other than EOF, hence the unsigned char
    // parameter.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
}  // namespace

TweenArgs::TweenArgs(std::initializer_list<std::pair<std::string_view, TweenValue>> items) {
    for (const auto& [key, value] : items)
        set(key, value);
}

TweenArgs& TweenArgs::set(std::string_view key, TweenValue value) {
    // Setting a key again replaces its earlier value.
    items_[lower(key)] = std::move(value);
    return *this;
}

const TweenValue* TweenArgs::get(std::string_view key) const {
    auto it = items_.find(lower(key));
    return it == items_.end() ? nullptr : &it->second;
}

}  // namespace engine
