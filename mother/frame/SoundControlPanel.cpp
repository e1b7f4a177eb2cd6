/*
 * Keeps one bank of audio sources for the run and carries every request for a sound to it. A
 * caller passes an operation to Play, which finds the bank through Instance and runs the operation
 * on it; that operation reads a stored switch if it obeys one, then hands its source to a helper
 * of the base class. The shared state is kept, which Awake passes on to be filled and the static
 * methods read. register_type publishes the sources and operations by name and adds the bank to
 * the kit's list of variants.
 */
#include "mother/frame/SoundControlPanel.h"

#include "engine/Engine.h"
#include "engine/KeepFirst.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "mother/frame/MyConstants.h"

namespace Mother_Module {

// Tries the kept bank first and falls back on the singleton's own lookup. The fallback's result is
// not written to kept here, so while kept is empty each call goes to the lookup again. The result
// may be empty and must be tested before use.
engine::Ref<SoundControlPanel> SoundControlPanel::Instance() {
    if (kept) return kept;
    return Mother_Module::Singleton<SoundControlPanel>::Instance();
}

// Play(&SoundControlPanel::ButtontapSound), for example, finds the bank, calls ButtontapSound on
// it, and that goes through switched with _buttontapSound. The pointer op is not checked, so it
// must not be null. The brackets round the member access are needed because a call binds tighter
// than ->*.
void SoundControlPanel::Play(void (SoundControlPanel::*op)()) {
    if (engine::Ref<SoundControlPanel> bank = Instance()) (bank.get()->*op)();
}

// Serves the operations that take a flag: Play(&SoundControlPanel::DrillSound, true) starts
// drillSOund and the same call with false stops it. With no bank both calls do nothing.
void SoundControlPanel::Play(void (SoundControlPanel::*op)(bool), bool on) {
    if (engine::Ref<SoundControlPanel> bank = Instance()) (bank.get()->*op)(on);
}

// Looks at kept alone and does not fall back on the lookup as Instance does, so a bank that has
// not been kept yet gives own. A null own comes back as null. The pointer is only borrowed.
engine::GameObject* SoundControlPanel::bank_object(engine::GameObject* own) {
    return kept ? &kept->game_object() : own;
}

// The one place in this class that hands kept over to be filled. kept refers to the run's values,
// so it starts out empty in a new run.
void SoundControlPanel::Awake() {
    // The hub switches the kept bank off; whichever road leads into a mother scene, its copy switches it on.
    kit::keep_bank(kept, *this);
}

// Names the object that carries the bank, not the sound, so the unset field has to be found by
// looking through that object's sources. It returns normally, which lets the caller's step carry
// on.
void SoundControlPanel::missing_source() const {
    engine::log_error("SoundControlPanel: a sound source is not set on " + game_object().name());
}

// The switch governs starting only. With the stored value false the source is not started, but one
// already playing runs on until its stop is called; the stops read no switch, so they still work
// after the effects are turned off.
void SoundControlPanel::switched(const Source& source) const {
    // The switch is built afresh on each call instead of being remembered, so a toggle counts from
    // the very next sound.
    play_if(kit::SoundSwitch{MyConstants::SOUND}.on(), source);
}

// Reads the music key, not the effects key, so turning the effects off does not keep the music
// from starting. Code that turns the music on must store the key before calling this, or the old
// off is read and nothing starts.
void SoundControlPanel::playBGM() {
    play_if(kit::SoundSwitch{MyConstants::MUSIC}.on(), _BgMusic);
}

// Pauses where the other stops use stop, so the track keeps its place. It reads no switch on
// purpose of order: SettingButtonsScript stores the off first, and a check here would then skip
// the pause.
void SoundControlPanel::stopBGM() {
    pause(_BgMusic);
}

// The strings repeat the members' spelling exactly, odd capitals included. Several differ by
// little more than case or an underscore, so a name must be copied, not retyped from memory.
void SoundControlPanel::register_type() {
    auto b = engine::Registry::instance().add<SoundControlPanel>("Mother_Module.SoundControlPanel");
    // The sources are added in the order in which the header declares them. A new source needs a
    // line here as well as its declaration; one left unset is reported through missing_source when
    // it is asked for.
    b.field("_toolPickupSound", &SoundControlPanel::_toolPickupSound);
    b.field("_toolCollisionSound", &SoundControlPanel::_toolCollisionSound);
    b.field("_scissorSound", &SoundControlPanel::_scissorSound);
    b.field("_laserSound", &SoundControlPanel::_laserSound);
    b.field("_tissueSound", &SoundControlPanel::_tissueSound);
    b.field("_sparkCurrentSound", &SoundControlPanel::_sparkCurrentSound);
    b.field("_cellPickUpSound", &SoundControlPanel::_cellPickUpSound);
    b.field("steelPlate", &SoundControlPanel::steelPlate);
    b.field("bonePick", &SoundControlPanel::bonePick);
    b.field("holdsteelrod", &SoundControlPanel::holdsteelrod);
    // Easily crossed with bonePick: PlayBonePick plays this source, while PickBoneSound plays
    // bonePick.
    b.field("bonePickAQ", &SoundControlPanel::bonePickAQ);
    b.field("JunkCollide", &SoundControlPanel::JunkCollide);
    b.field("_Hurt", &SoundControlPanel::_Hurt);
    b.field("bedNBtnPop", &SoundControlPanel::bedNBtnPop);
    b.field("knifePick", &SoundControlPanel::knifePick);
    b.field("_cellAttachSound", &SoundControlPanel::_cellAttachSound);
    b.field("_GoodJob", &SoundControlPanel::_GoodJob);
    b.field("_ecgSound", &SoundControlPanel::_ecgSound);
    b.field("skinRemoved", &SoundControlPanel::skinRemoved);
    b.field("removeSteel", &SoundControlPanel::removeSteel);
    b.field("screwSound", &SoundControlPanel::screwSound);
    b.field("MGPickupTool", &SoundControlPanel::MGPickupTool);
    b.field("PlierPick", &SoundControlPanel::PlierPick);
    b.field("oxygentMaskFix", &SoundControlPanel::oxygentMaskFix);
    b.field("injFix", &SoundControlPanel::injFix);
    b.field("tweezerPick", &SoundControlPanel::tweezerPick);
    b.field("woundOpener", &SoundControlPanel::woundOpener);
    b.field("boneRemoving", &SoundControlPanel::boneRemoving);
    b.field("BandageDrop", &SoundControlPanel::BandageDrop);
    // Started and stopped by the flag of PlayThempratureSound; the separate tempBeep is played by
    // PlayThempratureBeep, which has no stop.
    b.field("TempSOund", &SoundControlPanel::TempSOund);
    b.field("DrillCutting", &SoundControlPanel::DrillCutting);
    b.field("_injectionInsertSound", &SoundControlPanel::_injectionInsertSound);
    b.field("tempBeep", &SoundControlPanel::tempBeep);
    // Not the same as _bandageSound: this one follows the flag of BandageSound and reads no
    // switch, while playBandageSound starts the other only with the effects on.
    b.field("Bandage", &SoundControlPanel::Bandage);
    b.field("cottonSOund", &SoundControlPanel::cottonSOund);
    b.field("injectionFilling", &SoundControlPanel::injectionFilling);
    // Driven by the flag of DrillSound whatever the effects switch says; _drillSound is the one
    // that playDrillSound starts under the switch and stopDrillSound stops.
    b.field("drillSOund", &SoundControlPanel::drillSOund);
    b.field("_injectionSuckSound", &SoundControlPanel::_injectionSuckSound);
    b.field("_drillSound", &SoundControlPanel::_drillSound);
    b.field("injSec", &SoundControlPanel::injSec);
    b.field("_pourSound", &SoundControlPanel::_pourSound);
    b.field("scissorPickup", &SoundControlPanel::scissorPickup);
    b.field("cuttingSound", &SoundControlPanel::cuttingSound);
    b.field("_stitchSound", &SoundControlPanel::_stitchSound);
    b.field("_bandageSound", &SoundControlPanel::_bandageSound);
    b.field("_buttontapSound", &SoundControlPanel::_buttontapSound);
    b.field("_oxygenmaskSound", &SoundControlPanel::_oxygenmaskSound);
    b.field("_popupSound", &SoundControlPanel::_popupSound);
    // The one source under the music switch. SettingsButton also pauses it directly, without going
    // through stopBGM.
    b.field("_BgMusic", &SoundControlPanel::_BgMusic);
    b.field("playButton", &SoundControlPanel::playButton);
    b.field("bandageOpen", &SoundControlPanel::bandageOpen);
    b.field("plateinOut", &SoundControlPanel::plateinOut);
    b.field("fingerAttached", &SoundControlPanel::fingerAttached);
    b.field("marker", &SoundControlPanel::marker);
    b.field("piodine", &SoundControlPanel::piodine);
    // Operations with and without a flag are added the same way. The static Play, Instance and
    // bank_object are left out, as they are called from code and not on a particular bank.
    b.method("playToolPickupSound", &SoundControlPanel::playToolPickupSound)
        .method("playToolCollisionSound", &SoundControlPanel::playToolCollisionSound)
        .method("playscissorSound", &SoundControlPanel::playscissorSound)
        .method("playlaserSound", &SoundControlPanel::playlaserSound)
        .method("playTissueSound", &SoundControlPanel::playTissueSound)
        .method("playSparkCurrentSound", &SoundControlPanel::playSparkCurrentSound)
        .method("playCellPickupSound", &SoundControlPanel::playCellPickupSound)
        .method("playCellAttachSound", &SoundControlPanel::playCellAttachSound)
        .method("playGoodJobSound", &SoundControlPanel::playGoodJobSound)
        .method("playECGSound", &SoundControlPanel::playECGSound)
        .method("playInjectionInsertSound", &SoundControlPanel::playInjectionInsertSound)
        .method("playInjectionSuckSound", &SoundControlPanel::playInjectionSuckSound)
        .method("playDrillSound", &SoundControlPanel::playDrillSound)
        .method("playPourSound", &SoundControlPanel::playPourSound)
        .method("playstitchSound", &SoundControlPanel::playstitchSound)
        .method("playBandageSound", &SoundControlPanel::playBandageSound)
        .method("ButtontapSound", &SoundControlPanel::ButtontapSound)
        .method("playOxygenMaskSound", &SoundControlPanel::playOxygenMaskSound)
        .method("playPopUpSound", &SoundControlPanel::playPopUpSound)
        .method("stopscissorSound", &SoundControlPanel::stopscissorSound)
        .method("stoplaserSound", &SoundControlPanel::stoplaserSound)
        .method("stopSparkCurrentSound", &SoundControlPanel::stopSparkCurrentSound)
        .method("stopECGSound", &SoundControlPanel::stopECGSound)
        .method("stopInjectionInsertSound", &SoundControlPanel::stopInjectionInsertSound)
        .method("stopInjectionSuckSound", &SoundControlPanel::stopInjectionSuckSound)
        .method("stopDrillSound", &SoundControlPanel::stopDrillSound)
        .method("stopPourSound", &SoundControlPanel::stopPourSound)
        .method("stopBandageSound", &SoundControlPanel::stopBandageSound)
        .method("stopOxygenMaskSound", &SoundControlPanel::stopOxygenMaskSound)
        .method("_PlayHurtSound", &SoundControlPanel::_PlayHurtSound)
        .method("HoldSteelRod", &SoundControlPanel::HoldSteelRod)
        .method("PlayBonePick", &SoundControlPanel::PlayBonePick)
        .method("PlayJunksCollide", &SoundControlPanel::PlayJunksCollide)
        .method("PickBoneSound", &SoundControlPanel::PickBoneSound)
        .method("PlaySteelPlate", &SoundControlPanel::PlaySteelPlate)
        .method("PlayBednButtonPop", &SoundControlPanel::PlayBednButtonPop)
        .method("KnifePickup", &SoundControlPanel::KnifePickup)
        .method("SkinRemoveSound", &SoundControlPanel::SkinRemoveSound)
        .method("PlayScrewSound", &SoundControlPanel::PlayScrewSound)
        .method("PlierPickUp", &SoundControlPanel::PlierPickUp)
        .method("PlayTweezerPick", &SoundControlPanel::PlayTweezerPick)
        .method("playBandageDrop", &SoundControlPanel::playBandageDrop)
        .method("InjectionFix", &SoundControlPanel::InjectionFix)
        .method("oxygenmaskfix", &SoundControlPanel::oxygenmaskfix)
        .method("PlayThempratureBeep", &SoundControlPanel::PlayThempratureBeep)
        .method("playCottonSound", &SoundControlPanel::playCottonSound)
        .method("playToolPickupScissor", &SoundControlPanel::playToolPickupScissor)
        .method("playMGToolPickupSound", &SoundControlPanel::playMGToolPickupSound)
        .method("playInjectionFillingSound", &SoundControlPanel::playInjectionFillingSound)
        .method("PlayButtonSound", &SoundControlPanel::PlayButtonSound)
        .method("playBandageOpen", &SoundControlPanel::playBandageOpen)
        .method("PlayFingerAttached", &SoundControlPanel::PlayFingerAttached)
        .method("PlayPlateInOutSound", &SoundControlPanel::PlayPlateInOutSound)
        .method("RemovingSteelRod", &SoundControlPanel::RemovingSteelRod)
        .method("PlayWoundOpener", &SoundControlPanel::PlayWoundOpener)
        .method("BoneRemoving", &SoundControlPanel::BoneRemoving)
        .method("PlayThempratureSound", &SoundControlPanel::PlayThempratureSound)
        .method("playDrillCutting", &SoundControlPanel::playDrillCutting)
        .method("BandageSound", &SoundControlPanel::BandageSound)
        .method("DrillSound", &SoundControlPanel::DrillSound)
        .method("PlayCuttingSound", &SoundControlPanel::PlayCuttingSound)
        .method("PourPiodine", &SoundControlPanel::PourPiodine)
        .method("PlayMarker", &SoundControlPanel::PlayMarker)
        .method("playInjectionSection", &SoundControlPanel::playInjectionSection)
        .method("playBGM", &SoundControlPanel::playBGM)
        .method("stopBGM", &SoundControlPanel::stopBGM);
    // The name must stay equal to the one the type is registered under above. The function reads
    // kept each time it is called, so it gives the bank of that moment, or null when none is kept,
    // and never a pointer saved at registration.
    kit::SoundBank::add_variant(
        {"Mother_Module.SoundControlPanel", [] { return kept.get(); }, {"LevelPath"}, {}});
}

}  // namespace Mother_Module
