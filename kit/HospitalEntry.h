#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// One level the hub's path opens in a hospital: the hospital's own number of it (from 0), the scene the path
// loads (empty when its list has none), the list it was read from, and whether the player picked it on the
// path rather than the path opening its next step.
struct PathLevel {
    int level = 0;
    std::string scene;
    const std::vector<std::string>* scenes = nullptr;
    bool picked = false;
};

// What the hub knows of a hospital, registered by the hospital's own registry: its area and what the hospital
// sets before the path loads one of its levels (its statics, its bank switched on). Which path step opens
// which hospital's level is the hub's scene data, by area.
struct HospitalEntry {
    std::string area;
    std::function<void(const PathLevel&)> openLevel = {};
    // When the hub opens the hospital for the special customer a notification brought.
    std::function<void()> forNotification = {};
    // At every launch, after the app's own first-launch keys: keys of the hospital's own.
    std::function<void()> atLaunch = {};
    // The number of the hospital's level last opened (from 1), for a hospital whose level end reads
    // another's.
    std::function<int()> currentLevel = {};
};

// A second entry of the same area replaces the first.
void add_hospital(HospitalEntry entry);
// The entry of `area`, or null.
const HospitalEntry* hospital(std::string_view area);
// Every entry, in the order the hospitals registered.
const std::vector<HospitalEntry>& hospitals();

}  // namespace kit
