#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "foot/frame/FootTool.h"

namespace FootSurgery_Module {

// A tool of surgeries 3 and 4 whose look in the hand is an object of its own (`handPicture`, each tool's
// "...InHand"): ToolSpriteChange flips `inHand`, hiding the tool's own image and showing that object, or the
// reverse. Pick-up and release flip it; steps flip it or set `inHand` themselves. A tool whose slot the scene
// gives (`ItemPos`) is built with `sceneSlot`; one that records it at pick-up sets `returnToItemPos` only.
class InHandTool : public FootTool {
  public:
    bool inHand = false;

    void ToolSpriteChange();
    // The flip of a tool that a step takes from the finger: the coming release does nothing.
    void dropFromHand() {
        ToolSpriteChange();
        forget_hold();
    }
    void ShowHandPicture() override { ToolSpriteChange(); }
    void ShowTrayPicture() override { ToolSpriteChange(); }

    static void register_type();

  protected:
    InHandTool(const engine::Vector3& finalPos, bool sceneSlot);
    // The looks for `in`; variants add to them (a hint, a sound, a running drill).
    virtual void showLook(bool in);
};

// A picture already placed on its target that the child drags along it: every drag event moves it
// `moveStep` along its parent's y axis (the pointer is not read) and changes the `fill` image by `fillStep`,
// whatever the direction of the finger, until the fill is full (or empty, for a negative step). The scalpel
// on the incision and the scissor on the bandage.
class FillDrag : public FootTool {
  public:
    engine::Ref<engine::Image> fill;

    void BeginDrag() override;
    void Drag() override;

    static void register_type();

  protected:
    FillDrag(const engine::Vector3& finalPos, float moveStep, float fillStep);
    void show_hint() override {}
    void hide_hint() override {}
    virtual void on_step() {}
    // The fill is complete: the tool is still held; the variant ends the cut.
    virtual void on_filled() = 0;

    float moveStep;
    float fillStep;
};

}  // namespace FootSurgery_Module
