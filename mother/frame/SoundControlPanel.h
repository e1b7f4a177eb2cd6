#pragma once

#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "kit/RunState.h"
#include "kit/SoundBank.h"
#include "mother/MotherSingleton.h"

namespace Mother_Module {

// The mother module's sound bank: one source per sound and a named play or stop for each. Some plays obey
// the effects switch ("soundtoggle"), the music obeys the music switch ("musictoggle"); the switch is read at
// every call. One bank is kept for the run; a later copy (each mother scene and the hub carry one) switches a
// kept bank that the hub switched off back on and goes.
class SoundControlPanel : public Mother_Module::Singleton<SoundControlPanel, kit::SoundBank> {
  public:
    // The sources, in the bank's order.
    engine::Ref<engine::AudioSource> _toolPickupSound;
    engine::Ref<engine::AudioSource> _toolCollisionSound;
    engine::Ref<engine::AudioSource> _scissorSound;
    engine::Ref<engine::AudioSource> _laserSound;
    engine::Ref<engine::AudioSource> _tissueSound;
    engine::Ref<engine::AudioSource> _sparkCurrentSound;
    engine::Ref<engine::AudioSource> _cellPickUpSound;
    engine::Ref<engine::AudioSource> steelPlate;
    engine::Ref<engine::AudioSource> bonePick;
    engine::Ref<engine::AudioSource> holdsteelrod;
    engine::Ref<engine::AudioSource> bonePickAQ;
    engine::Ref<engine::AudioSource> JunkCollide;
    engine::Ref<engine::AudioSource> _Hurt;
    engine::Ref<engine::AudioSource> bedNBtnPop;
    engine::Ref<engine::AudioSource> knifePick;
    engine::Ref<engine::AudioSource> _cellAttachSound;
    engine::Ref<engine::AudioSource> _GoodJob;
    engine::Ref<engine::AudioSource> _ecgSound;
    engine::Ref<engine::AudioSource> skinRemoved;
    engine::Ref<engine::AudioSource> removeSteel;
    engine::Ref<engine::AudioSource> screwSound;
    engine::Ref<engine::AudioSource> MGPickupTool;
    engine::Ref<engine::AudioSource> PlierPick;
    engine::Ref<engine::AudioSource> oxygentMaskFix;
    engine::Ref<engine::AudioSource> injFix;
    engine::Ref<engine::AudioSource> tweezerPick;
    engine::Ref<engine::AudioSource> woundOpener;
    engine::Ref<engine::AudioSource> boneRemoving;
    engine::Ref<engine::AudioSource> BandageDrop;
    engine::Ref<engine::AudioSource> TempSOund;
    engine::Ref<engine::AudioSource> DrillCutting;
    engine::Ref<engine::AudioSource> _injectionInsertSound;
    engine::Ref<engine::AudioSource> tempBeep;
    engine::Ref<engine::AudioSource> Bandage;
    engine::Ref<engine::AudioSource> cottonSOund;
    engine::Ref<engine::AudioSource> injectionFilling;
    engine::Ref<engine::AudioSource> drillSOund;
    engine::Ref<engine::AudioSource> _injectionSuckSound;
    engine::Ref<engine::AudioSource> _drillSound;
    engine::Ref<engine::AudioSource> injSec;
    engine::Ref<engine::AudioSource> _pourSound;
    engine::Ref<engine::AudioSource> scissorPickup;
    engine::Ref<engine::AudioSource> cuttingSound;
    engine::Ref<engine::AudioSource> _stitchSound;
    engine::Ref<engine::AudioSource> _bandageSound;
    engine::Ref<engine::AudioSource> _buttontapSound;
    engine::Ref<engine::AudioSource> _oxygenmaskSound;
    engine::Ref<engine::AudioSource> _popupSound;
    engine::Ref<engine::AudioSource> _BgMusic;
    engine::Ref<engine::AudioSource> playButton;
    engine::Ref<engine::AudioSource> bandageOpen;
    engine::Ref<engine::AudioSource> plateinOut;
    engine::Ref<engine::AudioSource> fingerAttached;
    engine::Ref<engine::AudioSource> marker;
    engine::Ref<engine::AudioSource> piodine;

    // The kept bank, found again when the kept one has gone; empty when the run has none.
    static engine::Ref<SoundControlPanel> Instance();
    // Runs one of the operations below on the bank, and nothing when there is none: a missing bank silences
    // the module's sounds but never stops the step that plays them.
    static void Play(void (SoundControlPanel::*op)());
    static void Play(void (SoundControlPanel::*op)(bool), bool on);
    // The object the hub's path switches on and off: the kept bank's, else `own`.
    static engine::GameObject* bank_object(engine::GameObject* own);

    // Obey the effects switch.
    void playToolPickupSound() { switched(_toolPickupSound); }
    void playToolCollisionSound() { switched(_toolCollisionSound); }
    void playscissorSound() { switched(_scissorSound); }
    void playlaserSound() { switched(_laserSound); }
    void playTissueSound() { switched(_tissueSound); }
    void playSparkCurrentSound() { switched(_sparkCurrentSound); }
    void playCellPickupSound() { switched(_cellPickUpSound); }
    void playCellAttachSound() { switched(_cellAttachSound); }
    void playGoodJobSound() { switched(_GoodJob); }
    void playECGSound() { switched(_ecgSound); }
    void playInjectionInsertSound() { switched(_injectionInsertSound); }
    void playInjectionSuckSound() { switched(_injectionSuckSound); }
    void playDrillSound() { switched(_drillSound); }
    void playPourSound() { switched(_pourSound); }
    void playstitchSound() { switched(_stitchSound); }
    void playBandageSound() { switched(_bandageSound); }
    void ButtontapSound() { switched(_buttontapSound); }
    void playOxygenMaskSound() { switched(_oxygenmaskSound); }
    void playPopUpSound() { switched(_popupSound); }

    void stopscissorSound() { stop(_scissorSound); }
    void stoplaserSound() { stop(_laserSound); }
    void stopSparkCurrentSound() { stop(_sparkCurrentSound); }
    void stopECGSound() { stop(_ecgSound); }
    void stopInjectionInsertSound() { stop(_injectionInsertSound); }
    void stopInjectionSuckSound() { stop(_injectionSuckSound); }
    void stopDrillSound() { stop(_drillSound); }
    void stopPourSound() { stop(_pourSound); }
    void stopBandageSound() { stop(_bandageSound); }
    void stopOxygenMaskSound() { stop(_oxygenmaskSound); }

    // Ignore both switches.
    void _PlayHurtSound() { play(_Hurt); }
    void HoldSteelRod() { play(holdsteelrod); }
    void PlayBonePick() { play(bonePickAQ); }
    void PlayJunksCollide() { play(JunkCollide); }
    void PickBoneSound() { play(bonePick); }
    void PlaySteelPlate() { play(steelPlate); }
    void PlayBednButtonPop() { play(bedNBtnPop); }
    void KnifePickup() { play(knifePick); }
    void SkinRemoveSound() { play(skinRemoved); }
    void PlayScrewSound() { play(screwSound); }
    void PlierPickUp() { play(PlierPick); }
    void PlayTweezerPick() { play(tweezerPick); }
    void playBandageDrop() { play(BandageDrop); }
    void InjectionFix() { play(injFix); }
    void oxygenmaskfix() { play(oxygentMaskFix); }
    void PlayThempratureBeep() { play(tempBeep); }
    void playCottonSound() { play(cottonSOund); }
    void playToolPickupScissor() { play(scissorPickup); }
    void playMGToolPickupSound() { play(MGPickupTool); }
    void playInjectionFillingSound() { play(injectionFilling); }
    void PlayButtonSound() { play(playButton); }
    void playBandageOpen() { play(bandageOpen); }
    void PlayFingerAttached() { play(fingerAttached); }
    void PlayPlateInOutSound() { play(plateinOut); }

    // True plays, false stops.
    void RemovingSteelRod(bool v) { play_or_stop(v, removeSteel); }
    void PlayWoundOpener(bool v) { play_or_stop(v, woundOpener); }
    void BoneRemoving(bool v) { play_or_stop(v, boneRemoving); }
    void PlayThempratureSound(bool v) { play_or_stop(v, TempSOund); }
    void playDrillCutting(bool v) { play_or_stop(v, DrillCutting); }
    void BandageSound(bool v) { play_or_stop(v, Bandage); }
    void DrillSound(bool v) { play_or_stop(v, drillSOund); }
    void PlayCuttingSound(bool v) { play_or_stop(v, cuttingSound); }
    void PourPiodine(bool v) { play_or_stop(v, piodine); }
    void PlayMarker(bool v) { play_or_stop(v, marker); }
    void playInjectionSection(bool v) { play_or_stop(v, injSec); }

    // The music, when the music switch is on; stopBGM pauses it.
    void playBGM();
    void stopBGM();

    void Awake() override;

    static void register_type();

  protected:
    // A source the scene left unset is a logged fault, never a stopped step.
    void missing_source() const override;

  private:
    void switched(const Source& source) const;

    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<SoundControlPanel> kept;
    };
    inline static engine::Ref<SoundControlPanel>& kept = kit::RunState::of<RunValues>().kept;
};

}  // namespace Mother_Module
