/*
 * Keeps one list of hospital entries for the whole run, at most one for each area.
 */
#include "kit/HospitalEntry.h"

#include <algorithm>

namespace kit {

namespace {

std::vector<HospitalEntry>& entries() {
    static std::vector<HospitalEntry> all;
    return all;
}

}  // namespace

void add_hospital(HospitalEntry entry) {
    auto& all = entries();
    auto same =
        std::find_if(all.begin(), all.end(), [&](const HospitalEntry& e) { return e.area == entry.area; });
    if (same != all.end())
        *same = std::move(entry);
    else
        all.push_back(std::move(entry));
}

// The pointer leads into the vector, so don't hold it across add_hospital: a new area can move the
// entries.
const HospitalEntry* hospital(std::string_view area) {
    for (const HospitalEntry& e : entries())
        if (e.area == area) return &e;
    return nullptr;
}

const std::vector<HospitalEntry>& hospitals() {
    return entries();
}

}  // namespace kit
