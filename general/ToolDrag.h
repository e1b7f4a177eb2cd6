#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/Sprite.h"
#include "general/levels/HeadSurgeryGameManager.h"
#include "kit/DragTool.h"

namespace GeneralHospital_Module {

// The common rules of every general-hospital drag handler: a begin while held or on a "NotMove" tool is
// ignored and records the tool's place; a move follows the pointer 100 in front of the camera; a release of a
// tool that is still free glides it back (0.25 s, linear) to its tray place, and always ends the drag.
class ToolDrag : public kit::DragTool {
  public:
    // The tool's local place when its last drag began.
    engine::Vector3 ItemPos;

    void Awake() override;

    static void register_type();

  protected:
    ToolDrag();

    // How a hint is shown: the hint object itself, or only its image (its object keeps its state).
    enum class HintMode { Object, Image };
    struct Hints {
        std::vector<int> indices;
        HintMode mode = HintMode::Object;
    };

    bool may_pick_up() const override { return !locked() && !held(); }
    void on_pick_up() override { ItemPos = transform().local_position(); }

    // The three steps with this handler's numbers.
    bool begin(const Hints& hints, bool pulseStays = false);
    bool follow(const engine::Vector3* dragScale);
    // True when the release branch ran (the tool was free): it is on its way to `rest`.
    bool release(const engine::Vector3& rest, const engine::Vector3* restScale, const Hints& hints);

    void set_hints(const Hints& hints, bool on);
    engine::Ref<HeadSurgeryGameManager> _HeadSurgeryGameManager;
};

// The tray tools' handler whose methods take the hint index, each method with its own return place.
class ItemsDrag : public ToolDrag {
  public:
    engine::Sprite cottonBud;
    engine::Sprite jar;
    engine::Ref<engine::GameObject> cottonBudStatic;

    void BeginDragAt(int x);
    void DragByName();
    void EndDragAt(int x);
    void DropperBeginDrag(int x);
    void DropperEndDrag(int x);
    void CottonBeginDrag(int x);
    void CottonBudDrag();
    void CottonBudEndDrag(int x);
    void TubeEndDrag(int x);
    void LipsCottonBeginDrag(int x);
    void LipsCottonDrag();
    void LipsCottonEndDrag(int x);
    void CottonBudAtRest();

    // The eighteen tools whose BeginDrag and EndDrag show and hide the hint they are given.
    static bool shows_hint(const std::string& toolName);
    static engine::Vector3 drag_scale(const std::string& toolName);
    static engine::Vector3 rest_place(const std::string& toolName);

    static void register_type();
};

// The tray tools' handler that knows its hints by the tool's name.
class ItemsDrag1 : public ToolDrag {
  public:
    void BeginDragNamed();
    void DragNamed();
    void EndDragNamed();

    static Hints hints_of(const std::string& toolName);

    static void register_type();
};

// The own drag handlers of the step tools, one design: `member` names the row of numbers (drag and rest
// scale, rest place, hints) of the step script it serves.
class StepDrag : public ToolDrag {
  public:
    std::string member;
    // The antiseptic bottles' cap: the cap lying on the tray (shoulder), or shown beside the bottle (arm,
    // finger); the bottle's first child is the cap on the bottle.
    engine::Ref<engine::GameObject> capOnTray;
    engine::Ref<engine::GameObject> cap;

    struct Row {
        const char* member;
        bool takesHint;  // the hint index comes with the event
        float dragScale;
        float restScale;
        engine::Vector3 rest;  // unused when returning to where the drag began
        Hints hints;
        bool backToItemPos = false;
    };
    static const Row* row_of(const std::string& member);

    void Start() override;
    void BeginDragAt(int x);
    void DragStep();
    void EndDragAt(int x);
    engine::Sequence CapDeactive();

    static void register_type();

  private:
    Hints hints_for(const Row& r, int x) const;
    void bottle_cap(bool off);
};

}  // namespace GeneralHospital_Module
