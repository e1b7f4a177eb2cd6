#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "heart/transplant/HS_Tool.h"

namespace heart {

// The membrane and lung remover: one tool for eight targets in four turns (membranes off, lungs out, lungs
// back, membranes back), a left and a right target per turn. On a target it snaps on (mirrored for one side)
// and shows its in-place picture, which the child taps (HS_JhilriAnimation). Its hand picture is shown and
// hidden through its image.
class HS_Jhilri : public HS_Tool {
  public:
    int turn = 0;
    engine::Ref<engine::GameObject> jhilriremove_hint_l;
    engine::Ref<engine::GameObject> jhilriremove_hint_r;
    engine::Ref<engine::GameObject> lungsremove_hint_l;
    engine::Ref<engine::GameObject> lungsremove_hint_r;
    engine::Ref<engine::GameObject> jhilriback_hint_l;
    engine::Ref<engine::GameObject> jhilriback_hint_r;
    engine::Ref<engine::GameObject> lungback_hint_l;
    engine::Ref<engine::GameObject> lungback_hint_r;
    engine::Ref<engine::GameObject> HintRight;
    engine::Ref<engine::GameObject> HintLeft;
    bool toolMove = true;

    void Awake() override;
    void ShowHandPicture() override;
    void ShowTrayPicture() override;
    engine::Sequence WaitForSec();
    engine::Sequence JhilriBack();
    void MoveOut();

    static void register_type();

  protected:
    void show_hint() override { showTurnHints(true); }
    void hide_hint() override;
    bool is_target(const engine::Collider2D& other) const override;
    void on_target(engine::Collider2D& other) override;

  private:
    void showTurnHints(bool on);

    engine::Ref<engine::GameObject> jhilri_inpos;
};

}  // namespace heart
