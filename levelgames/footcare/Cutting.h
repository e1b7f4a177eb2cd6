/*
 * Declares three foot-care tools that share FootCareTool's gate, tag match, effects and report,
 * and differ in what ends their step. The nail cutter counts up to a total, the trimmer counts
 * down to zero, and the tweezers finish when one pimple outgrows its limit. Work enters through
 * the trigger callbacks, and the trimmer and tweezers also poll the pointer in Update.
 */
#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "levelgames/footcare/FootCareTool.h"

namespace levelgames {

// The nail cutter: each nail piece it touches is snipped off and flies away under physics.
class NailCutter : public FootCareTool {
  public:
    // Multiplies both force components: a draw of 3 on x with speed 2 pushes with 6.
    float speed = 1;
    // Bounds of the random push, measured along the piece's own axes because the force is applied
    // as a relative one.
    float ForceOnX_Min = 0, ForceOnX_Max = 0, ForceOnY_Min = 0, ForceOnY_Max = 0;
    int TotalCount = 0;
    int CurrentCount = 0;
    bool Animation_Work = false;
    engine::Sprite NailCutter_Open, NailCutter_Close;
    engine::Ref<engine::SpriteRenderer> objectRender;
    float AnimationTime = 0.5f;
    engine::Ref<engine::AudioSource> NailCutSound;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollitionWork(engine::Collider2D& other);
    engine::Sequence AnimationWork();
    void CheckMyCount();
    void ToolWorkCompleted();
    static void register_type();

  private:
    void count();
};

// The trimmer: hums and flickers while the finger is down; each hair it touches vanishes a moment later.
class Trimmer : public FootCareTool {
  public:
    // Hairs still to remove; it should start at the number of hairs in the scene, as each one
    // takes off 1.
    int TotalObjectCount = 0;
    bool EmitParticals = false;
    engine::Ref<engine::GameObject> Particals;
    // Seconds between touching a hair and its disappearance.
    float DeclayInParticals = 0;
    bool Animation_Work = false;
    engine::Sprite sprite1, sprite2;
    engine::Ref<engine::SpriteRenderer> objectRender;
    float AnimationTime = 0.5f;
    engine::Ref<engine::AudioSource> MachineSound, HairCut, Machine_On_OFF;

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollitionWork(engine::Collider2D& other);
    engine::Sequence OffObject(engine::Ref<engine::GameObject> hair);
    engine::Sequence AnimationWork(float seconds);
    void ToolWorkCompleted();
    static void register_type();

  private:
    // Set with the first completion and not cleared by this class.
    bool done_ = false;
};

// The tweezers: settle on a pimple and squeeze it while the finger presses, until it bursts.
class Twizer : public FootCareTool {
  public:
    engine::Ref<engine::GameObject> Pimple, PimpleParent;
    engine::Vector3 PumpSize;
    float TimeToPump = 0.1f;
    // Only x is compared with the pimple's local scale.
    engine::Vector3 MaxPimpleSize;
    bool EmitParticals = false;
    engine::Ref<engine::GameObject> Particals;
    float DeclayInParticals = 0;
    // True from settling on a pimple until it bursts; Update presses only while it is set.
    bool Collition_Stayed = false;
    engine::Ref<engine::GameObject> TwizerParent;
    engine::Vector3 Twizer_Rotation_Vector;
    engine::Ref<engine::GameObject> TwizerImage;
    engine::Vector3 Twizer_Scale_Vector;
    float AnimateTime = 0.2f;
    std::string SortingOrderName;
    engine::Ref<engine::AudioSource> PimpleSound;

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void CollionWork(engine::Collider2D& other);
    void OnPress();
    void AnimationWork();
    void ToolWorkCompleted();
    static void register_type();
};

}  // namespace levelgames
