/*
 * Plays the foot scenes' sounds through three audio sources: short effects on the bank's own
 * source, longer sounds and reactions on the continuous source, and music on a third. The named
 * methods are thin: each picks a fixed place in `sounds`, or a random clip from a reaction list,
 * and passes it to one of the private helpers. Start registers the bank for live(), so callers
 * find it only once Start has run. The continuous source's clip and loop flag are shared state
 * that one sound leaves behind for the next.
 */
#include "foot/SoundController_Foot.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"

namespace FootSurgery_Module {

// Reads the shared reference at each call, so callers should ask again after a scene change and
// not keep the pointer.
SoundController_Foot* SoundController_Foot::live() {
    return _soundController_FootBrenik.get();
}

void SoundController_Foot::Start() {
    audioSource = get_component<engine::AudioSource>();
    // Overwrites any earlier bank, which is how the last one started becomes the registered one.
    _soundController_FootBrenik = this;
    if (kit::SoundSwitch{"Sound", true}.on())
        play(audioSourceForBgMusic);
    else
        pause(audioSourceForBgMusic);
    // The heart family's bank is silenced while the foot module runs; its own next copy switches it on.
    auto off = kit::SoundBank::switch_off_in("FootModule");
    // Only the first bank switched off is remembered; with none, the reference stays as it was.
    if (!off.empty()) SoundController_heart = off.front();
}

// Without a source the effect is skipped silently, while an index past the end is logged. With 23
// clips the last valid index is 22.
void SoundController_Foot::one_shot(size_t index) {
    if (!audioSource) return;
    if (index >= sounds.size()) {
        engine::log_warning(game_object().name() + ": no clip " + std::to_string(index) + " in sounds");
        return;
    }
    audioSource->play_one_shot(sounds[index]);
}

// A bad index returns before the source is touched, so the sound already playing goes on.
void SoundController_Foot::continuous(size_t index) {
    if (index >= sounds.size()) {
        engine::log_warning(game_object().name() + ": no clip " + std::to_string(index) + " in sounds");
        return;
    }
    continuous(sounds[index]);
}

void SoundController_Foot::continuous(const engine::AudioClip& clip) {
    if (!audioSourceForContinousSounds) return;
    // Setting the clip replaces the one before it, so a new continuous sound cuts off the last
    // instead of mixing with it.
    audioSourceForContinousSounds->set_clip(clip);
    audioSourceForContinousSounds->play();
}

void SoundController_Foot::random_from(const std::vector<engine::AudioClip>& clips) {
    // The empty case must leave early, because the draw below needs at least one clip to choose
    // from.
    if (clips.empty()) {
        engine::log_warning(game_object().name() + ": a reaction array is empty");
        return;
    }
    // The upper bound is exclusive: three clips give 0, 1 or 2. The pick goes through the
    // continuous source, so a reaction interrupts whatever is playing there.
    continuous(clips[static_cast<size_t>(engine::Random::range(0, static_cast<int>(clips.size())))]);
}

// The numbers from here on are positions in `sounds`, so the order of that list must not change.
// Places 1, 2 and 8 are used by no method here but still have to be filled to keep the later ones
// in step.
void SoundController_Foot::IceBarSound() {
    one_shot(0);
}
void SoundController_Foot::ZoomPanelScaleSound() {
    continuous(0);
}
void SoundController_Foot::InjectionSuckSound() {
    continuous(3);
}
void SoundController_Foot::ShowerSound() {
    // Looping stays on until the next reaction sound: whatever continuous sound comes between loops too.
    if (audioSourceForContinousSounds) audioSourceForContinousSounds->set_loop(true);
    continuous(4);
}
void SoundController_Foot::RubbingSound() {
    continuous(5);
}
void SoundController_Foot::PullOutObjectsSound() {
    continuous(6);
}
// Shares clip 6 with PullOutObjectsSound, as the two plate methods share clip 7; replacing such a
// clip changes both sounds.
void SoundController_Foot::ScrewPlacingSound() {
    continuous(6);
}
void SoundController_Foot::PlateObjectsSound() {
    continuous(7);
}
void SoundController_Foot::PlateSound() {
    continuous(7);
}
void SoundController_Foot::TubeSound() {
    continuous(9);
}
void SoundController_Foot::SuckSound() {
    continuous(10);
}
void SoundController_Foot::TapOnWoundSound() {
    continuous(11);
}
void SoundController_Foot::LaserSound() {
    continuous(12);
}
// Clips 13 to 17 go out as one-shots, so they can overlap each other and a continuous sound such
// as the laser.
void SoundController_Foot::StitchesSound() {
    one_shot(13);
}
void SoundController_Foot::BandageSound() {
    one_shot(14);
}
void SoundController_Foot::OintmentSound() {
    one_shot(15);
}
void SoundController_Foot::SpraySound() {
    one_shot(16);
}
void SoundController_Foot::DropSound() {
    one_shot(17);
}
void SoundController_Foot::XraySound() {
    continuous(18);
}
void SoundController_Foot::BoneClickSound() {
    continuous(19);
}
void SoundController_Foot::DrillSound() {
    continuous(20);
}
void SoundController_Foot::ScissorCutSound() {
    continuous(21);
}
void SoundController_Foot::GoodJobSound() {
    continuous(22);
}
// Draws from the sad list but, unlike FinishParticlesSound, leaves the loop flag as it is.
void SoundController_Foot::InjectionInsertSound() {
    random_from(_sadSound);
}
void SoundController_Foot::TapAndNailOutSound() {
    random_from(_sadSound);
}

void SoundController_Foot::FinishParticlesSound(std::string Emoation) {
    // Ends the looping that ShowerSound switched on, and does so before the new clip starts so
    // that the reaction plays once.
    if (audioSourceForContinousSounds) audioSourceForContinousSounds->set_loop(false);
    // Only the sad word selects the sad list. With the default strings "Sad" gives a sad clip,
    // while "Happy", an empty string or any other word gives a happy one; if both strings were set
    // alike, happy would win.
    random_from(Emoation == _sadString && Emoation != _happyString ? _sadSound : _happySound);
}

void SoundController_Foot::PauseSound() {
    if (!audioSourceForContinousSounds) return;
    audioSourceForContinousSounds->pause();
    // Dropping the clip means the paused sound can't be resumed; the next continuous call sets a
    // new one. The loop flag is not changed here.
    audioSourceForContinousSounds->set_clip({});
}

void SoundController_Foot::register_type() {
    engine::Registry::instance()
        .add<SoundController_Foot>("FootSurgery_Module.SoundController_Foot")
        .field("sounds", &SoundController_Foot::sounds)
        .field("audioSourceForContinousSounds", &SoundController_Foot::audioSourceForContinousSounds)
        .field("audioSourceForBgMusic", &SoundController_Foot::audioSourceForBgMusic)
        .field("_happySound", &SoundController_Foot::_happySound)
        .field("_sadSound", &SoundController_Foot::_sadSound)
        .field("_happyString", &SoundController_Foot::_happyString)
        .field("_sadString", &SoundController_Foot::_sadString)
        .method("IceBarSound", &SoundController_Foot::IceBarSound)
        .method("ZoomPanelScaleSound", &SoundController_Foot::ZoomPanelScaleSound)
        .method("InjectionSuckSound", &SoundController_Foot::InjectionSuckSound)
        .method("ShowerSound", &SoundController_Foot::ShowerSound)
        .method("RubbingSound", &SoundController_Foot::RubbingSound)
        .method("PullOutObjectsSound", &SoundController_Foot::PullOutObjectsSound)
        .method("ScrewPlacingSound", &SoundController_Foot::ScrewPlacingSound)
        .method("PlateObjectsSound", &SoundController_Foot::PlateObjectsSound)
        .method("PlateSound", &SoundController_Foot::PlateSound)
        .method("TubeSound", &SoundController_Foot::TubeSound)
        .method("SuckSound", &SoundController_Foot::SuckSound)
        .method("TapOnWoundSound", &SoundController_Foot::TapOnWoundSound)
        .method("LaserSound", &SoundController_Foot::LaserSound)
        .method("StitchesSound", &SoundController_Foot::StitchesSound)
        .method("BandageSound", &SoundController_Foot::BandageSound)
        .method("OintmentSound", &SoundController_Foot::OintmentSound)
        .method("SpraySound", &SoundController_Foot::SpraySound)
        .method("DropSound", &SoundController_Foot::DropSound)
        .method("XraySound", &SoundController_Foot::XraySound)
        .method("BoneClickSound", &SoundController_Foot::BoneClickSound)
        .method("DrillSound", &SoundController_Foot::DrillSound)
        .method("ScissorCutSound", &SoundController_Foot::ScissorCutSound)
        .method("GoodJobSound", &SoundController_Foot::GoodJobSound)
        .method("InjectionInsertSound", &SoundController_Foot::InjectionInsertSound)
        .method("TapAndNailOutSound", &SoundController_Foot::TapAndNailOutSound)
        .method("FinishParticlesSound", &SoundController_Foot::FinishParticlesSound)
        .method("PauseSound", &SoundController_Foot::PauseSound);
    // The variant holds a function and not a pointer, so each lookup gets the bank registered at
    // that moment, or null when there is none.
    kit::SoundBank::add_variant({"FootSurgery_Module.SoundController_Foot",
                                 [] { return _soundController_FootBrenik.get(); },
                                 {"ModeSelection"},
                                 {}});
}

}  // namespace FootSurgery_Module
