#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "heart/transplant/HS_Tool.h"

namespace heart {

// The clips: the tool stays in its slot and only its clip picture follows the finger, laying a clip on every
// free point tagged "ClipColliderTag" it crosses (HS_ClipCollision counts them).
class HS_Clips : public HS_Tool {
  public:
    std::vector<engine::Ref<engine::GameObject>> clip_hints;

    HS_Clips();
    void Drag() override;
    void ShowHandPicture() override;
    void ShowTrayPicture() override;

    static void register_type();

  protected:
    void show_hint() override { showHints(true); }
    void hide_hint() override { showHints(false); }
    void glide_home() override;

  private:
    void showHints(bool on);
};

}  // namespace heart
