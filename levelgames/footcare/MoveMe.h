#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "kit/RunState.h"
#include "levelgames/FingerDrag.h"
#include "levelgames/TagMark.h"

namespace levelgames {

enum class FootCareTags {
    Trimmer = 0,
    Twizer = 1,
    Scrubber = 2,
    nailCutter = 3,
    Gangagi = 4,
    SoapPartical = 5,
    Clipper = 6,
    Glass = 7,
    Pin = 8
};

// The tag that pairs a foot-care tool with the marks it may work on.
class TagAssigner : public levelgames::TagMark<FootCareTags> {
  public:
    using Tags = FootCareTags;
    static void register_type();
};

// The foot-care tools' drag: the level drag, gated by the running foot-care manager; when its work is done
// the tool flies back to its start place and raises the step-done event.
class MoveMe : public levelgames::FingerDrag {
  public:
    // The step-done event: every live subscriber hears every raise.
    static int subscribe(std::function<void()> fn);
    static void unsubscribe(int id);
    static void CallNextTool();

    void This_ToolWorkCompleted();

    static void register_type();

  protected:
    bool may_move() const override;

  private:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        std::vector<std::pair<int, std::function<void()>>> listeners_;
    };
    inline static std::vector<std::pair<int, std::function<void()>>>& listeners_ =
        kit::RunState::of<RunValues>().listeners_;
    inline static int nextId_ = 0;
};

// A simpler sequencer over a fixed list of tools, walked on the same step-done event; its work flag is the
// one the clipper and the cream read.
class ToolsManager : public engine::Behaviour {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<ToolsManager> _instance;
    };
    inline static engine::Ref<ToolsManager>& _instance = kit::RunState::of<RunValues>()._instance;
    bool toolCanWork = false;
    float toolDelayTime = 0.5f;
    int ToolCount = 0;
    std::vector<engine::Ref<engine::GameObject>> Tools;
    bool ToolCanMove = true;

    // The stored manager, or the first one in the scene.
    static engine::Ref<ToolsManager> Instance();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void NextToolCall();
    void NextTool(std::vector<engine::Ref<engine::GameObject>>& tools);
    void OpenCanWork();
    void Reload();
    static void register_type();

  private:
    bool subscribed_ = false;
};

}  // namespace levelgames
