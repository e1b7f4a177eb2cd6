/*
 * Keeps a process-wide list of bank variants that can be looked up by place, and plays, stops or
 * pauses sources that may be unset. The place lookups ask each matching variant for its live bank
 * and pass over those that have none. The playback helpers all end in play, stop or pause, which
 * check the source through present.
 */
#include "kit/SoundBank.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "kit/MyUtils.h"

namespace kit {

bool SoundSwitch::on() const {
    // The inequality flips the reading when 1 means off: with oneMeansOff set, a stored 1 gives
    // off and a stored 0 gives on. set writes by the same rule.
    return (MyUtils::GetInt(key) == 1) != oneMeansOff;
}

void SoundSwitch::set(bool on) const {
    MyUtils::SetInt(key, on != oneMeansOff ? 1 : 0);
}

std::vector<SoundBank::Variant>& SoundBank::variants() {
    static std::vector<Variant> all;
    return all;
}

void SoundBank::add_variant(Variant variant) {
    auto& all = variants();
    auto same =
        std::find_if(all.begin(), all.end(), [&](const Variant& v) { return v.name == variant.name; });
    // Replacing in place keeps the variant's position, and with it the order in which the lookups
    // visit it.
    if (same != all.end())
        *same = std::move(variant);
    else
        all.push_back(std::move(variant));
}

namespace {

bool lists(const std::vector<std::string>& places, std::string_view place) {
    return std::find(places.begin(), places.end(), place) != places.end();
}

}  // namespace

std::vector<engine::Ref<SoundBank>> SoundBank::switch_off_in(std::string_view place) {
    std::vector<engine::Ref<SoundBank>> off;
    for (const Variant& v : variants()) {
        if (!lists(v.offIn, place)) continue;
        if (SoundBank* bank = v.live()) {
            off.emplace_back(bank);
            bank->game_object().set_active(false);
        }
    }
    return off;
}

SoundBank* SoundBank::serving(std::string_view place) {
    for (const Variant& v : variants())
        if (lists(v.serves, place))
            if (SoundBank* bank = v.live()) return bank;
    return nullptr;
}

bool SoundBank::present(const Source& source) const {
    if (source) return true;
    missing_source();
    return false;
}

void SoundBank::play(const Source& source) const {
    if (present(source)) source->play();
}

void SoundBank::stop(const Source& source) const {
    if (present(source)) source->stop();
}

void SoundBank::pause(const Source& source) const {
    if (present(source)) source->pause();
}

void SoundBank::play_if(bool gate, const Source& source) const {
    if (gate) play(source);
}

void SoundBank::play_or_stop(bool play_it, const Source& source) const {
    if (play_it)
        play(source);
    else
        stop(source);
}

// A closed gate leaves a playing source alone, whereas play_or_stop would stop it.
void SoundBank::switch_if(bool gate, const Source& source, bool play_it) const {
    if (gate) play_or_stop(play_it, source);
}

}  // namespace kit
