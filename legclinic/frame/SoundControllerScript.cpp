/*
 * Plays the leg clinic's sounds from one kept bank, driven by a table with a row for each sound.
 * Tools and level code call leg_sound and its siblings, which look for a live bank and hand over
 * to Play or Stop; by-name calls reach the same rows through play_row and stop_row, bound from the
 * table at registration. Two stored switches, one for music and one for effects, are read when a
 * sound is about to start. Awake turns both on and settles which bank stays, and Start then
 * silences another family's bank and begins the music.
 */
#include "legclinic/frame/SoundControllerScript.h"

#include <array>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "legclinic/frame/LegClinicKeys.h"

namespace FootSurgery_Module {

namespace {

using Source = engine::Ref<engine::AudioSource> SoundControllerScript::*;
using S = SoundControllerScript;

// One row a sound: its source field, its play and stop operations (a voice line has a female and a male
// play of the same source), and whether the effects switch gates it.
struct Row {
    // Equals the row's position in the table, since row() indexes by it without searching.
    LegSound sound;
    // Not always formed from the sound's name: Soap uses soapRub and LaserVocal uses lazerVocal.
    const char* field;
    Source source;
    // Null registers no play method; Play can still start the sound, as for FinishParticle.
    const char* play;
    const char* play2;
    const char* stop;
    // False for the buzzer, the soap, the finish particle and the four voice lines.
    bool gated;
};

// A new sound needs a LegSound value, a source field in the class and a row here at the same
// position as the value.
constexpr std::array kRows{
    Row{LegSound::Suck, "audio_Suck", &S::audio_Suck, "Play_Suck", nullptr, "Stop_Suck", true},
    Row{LegSound::InjectionInsert, "audio_InjectionInsert", &S::audio_InjectionInsert, "Play_InjectionInsert",
        nullptr, "Stop_InjectionInsert", true},
    Row{LegSound::Bandage, "audio_Bandage", &S::audio_Bandage, "Play_Bandage", nullptr, "Stop_Bandage", true},
    Row{LegSound::CottonRub, "audio_CottonRub", &S::audio_CottonRub, "Play_CottonRub", nullptr,
        "Stop_CottonRub", true},
    Row{LegSound::Laser, "audio_Laser", &S::audio_Laser, "Play_Laser", nullptr, "Stop_Laser", true},
    Row{LegSound::Spray, "audio_Spray", &S::audio_Spray, "Play_Spray", nullptr, "Stop_Spray", true},
    Row{LegSound::KillingGerms, "audio_KillingGerms", &S::audio_KillingGerms, "Play_KillingGerms", nullptr,
        "Stop_KillingGerms", true},
    Row{LegSound::Gel, "audio_Gel", &S::audio_Gel, "Play_Gel", nullptr, "Stop_Gel", true},
    Row{LegSound::CatchingBugs, "audio_CatchingBugs", &S::audio_CatchingBugs, "Play_CatchingBugs", nullptr,
        "Stop_CatchingBugs", true},
    Row{LegSound::Scratch, "audio_Scratch", &S::audio_Scratch, "Play_Scratch", nullptr, "Stop_Scratch", true},
    Row{LegSound::Shower, "audio_Shower", &S::audio_Shower, "Play_Shower", nullptr, "Stop_Shower", true},
    Row{LegSound::Tweezer, "audio_Tweezer", &S::audio_Tweezer, "Play_Tweezer", nullptr, "Stop_Tweezer", true},
    Row{LegSound::Cracker, "audio_Cracker", &S::audio_Cracker, "Play_Cracker", nullptr, "Stop_Cracker", true},
    Row{LegSound::Machine, "audio_Machine", &S::audio_Machine, "Play_Machine", nullptr, "Stop_Machine", true},
    Row{LegSound::Ice, "audio_Ice", &S::audio_Ice, "Play_Ice", nullptr, "Stop_Ice", true},
    Row{LegSound::XRay, "audio_XRay", &S::audio_XRay, "Play_XRay", nullptr, "Stop_XRay", true},
    Row{LegSound::BoneTweezer, "audio_BoneTweezer", &S::audio_BoneTweezer, "Play_BoneTweezer", nullptr,
        "Stop_BoneTweezer", true},
    Row{LegSound::Screw, "audio_Screw", &S::audio_Screw, "Play_Screw", nullptr, "Stop_Screw", true},
    Row{LegSound::ScrewDriver, "audio_ScrewDriver", &S::audio_ScrewDriver, "Play_ScrewDriver", nullptr,
        "Stop_ScrewDriver", true},
    Row{LegSound::BonePlate, "audio_BonePlate", &S::audio_BonePlate, "Play_BonePlate", nullptr,
        "Stop_BonePlate", true},
    Row{LegSound::GoodJob, "audio_GoodJob", &S::audio_GoodJob, "Play_GoodJob", nullptr, "Stop_GoodJob", true},
    Row{LegSound::ButtonTap, "audio_ButtonTap", &S::audio_ButtonTap, "Play_ButtonTap", nullptr,
        "Stop_ButtonTap", true},
    Row{LegSound::Bubbles, "audio_Bubbles", &S::audio_Bubbles, "Play_Bubbles", nullptr, "Stop_Bubbles", true},
    Row{LegSound::Buzzer, "audio_Buzzer", &S::audio_Buzzer, "Buzzer", nullptr, nullptr, false},
    Row{LegSound::Soap, "soapRub", &S::soapRub, "Play_Soap", nullptr, nullptr, false},
    Row{LegSound::FinishParticle, "audio_FinishParticle", &S::audio_FinishParticle, nullptr, nullptr,
        "Stop_FinishParticle", false},
    Row{LegSound::LvlCompVocal, "lvlCompVocal", &S::lvlCompVocal, "PlayLvlCompVocalFeMale",
        "PlayLvlCompVocalMale", nullptr, false},
    Row{LegSound::GermsVocal, "germsVocal", &S::germsVocal, "PlayGermsVocalFeMale", "PlayGermsVocalMale",
        nullptr, false},
    Row{LegSound::LaserVocal, "lazerVocal", &S::lazerVocal, "PlayLaserVocalFeMale", "PlayLaserVocalMale",
        nullptr, false},
    Row{LegSound::InjVocal, "injectionVocal", &S::injectionVocal, "PlayInjVocalFeMale", "PlayInjVocalMale",
        nullptr, false},
};

// Compares each row with its index while compiling: with the first two rows exchanged, row 0 would
// hold sound 1 and the build would stop. It walks the rows, not the enum, so a value added at the
// end of LegSound must be given its row by hand.
constexpr bool rows_in_order() {
    for (size_t i = 0; i < kRows.size(); ++i)
        if (static_cast<size_t>(kRows[i].sound) != i) return false;
    return true;
}
static_assert(rows_in_order(), "the table's rows follow LegSound");

const Row& row(LegSound sound) {
    return kRows[static_cast<size_t>(sound)];
}

// Expands to one lambda call per row. The index has to be a compile-time constant because
// play_row<I> is a separate function for each row, which gives the registry a method without
// arguments. Row 0 adds the field audio_Suck and the methods Play_Suck and Stop_Suck.
template <size_t... I>
void add_rows(engine::Registry::Builder<S>& b, std::index_sequence<I...>) {
    (
        [&] {
            constexpr const Row& r = kRows[I];
            b.field(r.field, r.source);
            if (r.play) b.method(r.play, &S::play_row<I>);
            // The second name is bound to the same function, so both voices start one source.
            if (r.play2) b.method(r.play2, &S::play_row<I>);
            if (r.stop) b.method(r.stop, &S::stop_row<I>);
        }(),
        ...);
}

}  // namespace

SoundControllerScript* SoundControllerScript::live() {
    SoundControllerScript* bank = SoundController_Foot.get();
    return bank && bank->game_object().active_in_hierarchy() ? bank : nullptr;
}

bool SoundControllerScript::SFX_Sound() const {
    return kit::SoundSwitch{Constants::KEY_SFX_SOUND}.on();
}

bool SoundControllerScript::BG_Sound() const {
    return kit::SoundSwitch{Constants::KEY_BGSOUND}.on();
}

void SoundControllerScript::Awake() {
    // Opening a scene that holds a bank turns both switches on again, also when this copy goes.
    kit::SoundSwitch{Constants::KEY_SFX_SOUND}.set(true);
    // Set before keep_bank: if that switches a kept bank back on, its OnEnable reads this switch
    // and resumes the music.
    kit::SoundSwitch{Constants::KEY_BGSOUND}.set(true);
    kit::keep_bank(SoundController_Foot, *this);
}

// On the first enabling Start has not run, so started_ is still false and the music is left to
// Start instead of being begun twice.
void SoundControllerScript::OnEnable() {
    // Back from the hub, which switched the bank off: the music goes on where the switch says so.
    if (started_) play_if(BG_Sound(), audio_BG);
}

void SoundControllerScript::Start() {
    started_ = true;
    auto off = kit::SoundBank::switch_off_in("FootModule");
    // Only the first silenced bank is remembered; when none was found the reference stays as it
    // was.
    if (!off.empty()) SoundController_heart = off.front();
    Play_Laser_Tool();
}

// An ungated sound passes without the switch being read. With effects off, Play(Suck) hands
// play_if false, while Play(Buzzer) hands it true.
void SoundControllerScript::Play(LegSound sound) {
    const Row& r = row(sound);
    play_if(!r.gated || SFX_Sound(), this->*r.source);
}

// Ignores the switch, so a sound begun before effects were turned off can still be stopped.
void SoundControllerScript::Stop(LegSound sound) {
    stop(this->*row(sound).source);
}

template <size_t I>
void SoundControllerScript::play_row() {
    Play(kRows[I].sound);
}

template <size_t I>
void SoundControllerScript::stop_row() {
    Stop(kRows[I].sound);
}

// Starts the background music, despite the name; the laser's own sound is LegSound::Laser, bound
// as Play_Laser.
void SoundControllerScript::Play_Laser_Tool() {
    play_if(BG_Sound(), audio_BG);
}

void SoundControllerScript::Stop_BG() {
    stop(audio_BG);
}

// Only sets the switch; the music starts with the next Play_Laser_Tool or when the bank is enabled
// again. Disable_BG, by contrast, also stops it at once.
void SoundControllerScript::Enable_BG() {
    kit::SoundSwitch{Constants::KEY_BGSOUND}.set(true);
}

void SoundControllerScript::Disable_BG() {
    Stop_BG();
    kit::SoundSwitch{Constants::KEY_BGSOUND}.set(false);
}

void SoundControllerScript::Enable_SFXSound() {
    kit::SoundSwitch{Constants::KEY_SFX_SOUND}.set(true);
}

// Effects already playing run on; the switch counts from the next Play.
void SoundControllerScript::Disable_SFXSound() {
    kit::SoundSwitch{Constants::KEY_SFX_SOUND}.set(false);
}

void SoundControllerScript::Play_FinishParticle(std::string Emoation) {
    if (SFX_Sound()) FinishParticlesSound(std::move(Emoation));
}

// Does not look at the effects switch, so a direct call sounds even with effects off;
// Play_FinishParticle is the gated way in.
void SoundControllerScript::FinishParticlesSound(std::string Emoation) {
    if (!audioSourceForContinousSounds) return;
    // The happy text is tested first, so it wins if both texts are set alike.
    const auto& clips = Emoation == _happyString ? _happySound
                        : Emoation == _sadString ? _sadSound
                                                 : _happySound;
    // Must come before the draw, which would otherwise index into an empty list.
    if (clips.empty()) {
        engine::log_warning(game_object().name() + ": a finish-sound list is empty");
        return;
    }
    // All reactions share this one source, so a new one replaces the clip of the last.
    audioSourceForContinousSounds->set_loop(false);
    audioSourceForContinousSounds->set_clip(
        clips[static_cast<size_t>(engine::Random::range(0, static_cast<int>(clips.size())))]);
    audioSourceForContinousSounds->play();
}

void SoundControllerScript::register_type() {
    auto b =
        engine::Registry::instance().add<SoundControllerScript>("FootSurgery_Module.SoundControllerScript");
    add_rows(b, std::make_index_sequence<kRows.size()>{});
    b.field("audio_BG", &S::audio_BG)
        .field("audioSourceForContinousSounds", &S::audioSourceForContinousSounds)
        .field("_happySound", &S::_happySound)
        .field("_sadSound", &S::_sadSound)
        .field("_happyString", &S::_happyString)
        .field("_sadString", &S::_sadString)
        .method("Play_Laser_Tool", &S::Play_Laser_Tool)
        .method("Stop_BG", &S::Stop_BG)
        .method("Enable_BG", &S::Enable_BG)
        .method("Disable_BG", &S::Disable_BG)
        .method("Enable_SFXSound", &S::Enable_SFXSound)
        .method("Disable_SFXSound", &S::Disable_SFXSound)
        .method("Play_FinishParticle", &S::Play_FinishParticle)
        .method("FinishParticlesSound", &S::FinishParticlesSound);
    // The bank is passed as a lambda so that it is looked up when asked for, not at registration,
    // when none need exist yet.
    kit::SoundBank::add_variant({"FootSurgery_Module.SoundControllerScript",
                                 [] { return SoundController_Foot.get(); },
                                 {"ModeSelection"},
                                 {}});
}

// Without a live bank the call does nothing, so callers need no check of their own.
void leg_sound(LegSound sound) {
    if (auto* bank = SoundControllerScript::live()) bank->Play(sound);
}

void leg_sound_stop(LegSound sound) {
    if (auto* bank = SoundControllerScript::live()) bank->Stop(sound);
}

void leg_reaction(const std::string& emotion) {
    if (auto* bank = SoundControllerScript::live()) bank->Play_FinishParticle(emotion);
}

// Passes the bank's own text, so the right list is chosen even when the scene has changed those
// strings; the overload above depends on the caller's text matching them.
void leg_reaction(LegMood mood) {
    if (auto* bank = SoundControllerScript::live())
        bank->Play_FinishParticle(mood == LegMood::Happy ? bank->_happyString : bank->_sadString);
}

}  // namespace FootSurgery_Module
