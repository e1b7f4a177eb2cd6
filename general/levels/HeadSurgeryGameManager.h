#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/Collider2D.h"
#include "kit/RunState.h"

namespace GeneralHospital_Module {

// The tray driver of every general-hospital level: each step ends with one Active call, which swaps the next
// tool onto the sliding tray; the last step sends the tray away. Its statics carry a level's step state
// between the step scripts.
class HeadSurgeryGameManager : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> hints;
    engine::Ref<engine::GameObject> tray;
    engine::Ref<engine::GameObject> spray, cotton, plier, tissue, bandage, tweezer, laser, dropper, pyodine,
        fingerCotton, injection, ice, tube, stitch, cottonBud, zit, tissue1;
    engine::Ref<engine::GameObject> nail, boldInjury, minorInjury;

    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        bool isCollide = false;
        int dirtNo = 0;
        int nailNo = 0;
        bool pimp1Comp = false;
        bool pimp2Comp = false;
        bool pimp3Comp = false;
        bool pimp4Comp = false;
        int earPhoraCount = 0;
    };
    inline static bool& isCollide = kit::RunState::of<RunValues>().isCollide;
    inline static int& dirtNo = kit::RunState::of<RunValues>().dirtNo;
    inline static int& nailNo = kit::RunState::of<RunValues>().nailNo;
    inline static bool& pimp1Comp = kit::RunState::of<RunValues>().pimp1Comp;
    inline static bool& pimp2Comp = kit::RunState::of<RunValues>().pimp2Comp;
    inline static bool& pimp3Comp = kit::RunState::of<RunValues>().pimp3Comp;
    inline static bool& pimp4Comp = kit::RunState::of<RunValues>().pimp4Comp;
    inline static int& earPhoraCount = kit::RunState::of<RunValues>().earPhoraCount;

    // A level left through the level-path popup keeps its statics, which would swap the next level's tray
    // or block its tweezer; every level clears them when it starts.
    void Awake() override;

    static void Reset();

    void ActiveSpray();
    void ActivePlier();
    void ActiveTissue();
    void ActiveBandage();
    void ActiveTweezer();
    void ActiveLaser();
    void ActiveCotton();
    void ActiveDropper();
    void ActivePyodine();
    void ActiveTissueFinger(engine::Collider2D* coll);
    void ActiveFingerTweezer();
    void ActiveFingerCotton();
    void ActiveFingerBandage();
    void ActiveArmTweezer();
    void ActiveArmTissue();
    void ActiveArmPyodine();
    void ActiveArmBandage();
    void ActiveKneeIce();
    void ActiveKneeSpray();
    void ActiveKneeTube();
    void ActiveKneeStitch();
    void ActiveKneeBandage();
    void ActiveEarCottonBud();
    void ActiveEarLaser();
    void ActiveEarTube(int x);
    void ActiveEarSpray();
    void ActiveEarTissue();
    void ActiveEarNeedle();
    void ActiveEarIce();
    void ActiveLipInjection();
    void ActiveLipSpray();
    void ActiveLipTube();
    void ActiveShoulderTissue();
    void ActiveShoulderTube();
    void ActiveShoulderIce();
    void ActiveShoulderPyodine();
    void ActiveShoulderTissue1();
    void ActiveShoulderSpray();

    // Tray out, the incoming tool on, tray back with the outgoing tool off: 1 s, 1 s, 0.5 s.
    engine::Sequence TrayBackForth(engine::Ref<engine::GameObject> obj1, engine::Ref<engine::GameObject> obj2,
                                   engine::Ref<engine::GameObject> obj3);
    void TrayAnim(int num);
    engine::Sequence TrayAnimReverse(int num);

    void hide_hint(int index);
    void show_hint(int index, bool on);
    // A hint's image alone, leaving its object as it is.
    void show_hint_image(int index, bool on);

    static void register_type();

  private:
    void swap(const engine::Ref<engine::GameObject>& in, const engine::Ref<engine::GameObject>& out);
    static void enable_box(const engine::Ref<engine::GameObject>& target);
    void tray_tween(bool forward);
};

}  // namespace GeneralHospital_Module
