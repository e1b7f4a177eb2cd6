#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "kit/DragTool.h"

// The tag that pairs a foot-care tool with the marks it may work on.
class TagAssigner : public engine::Behaviour {
  public:
    enum class Tags {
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
    Tags tags = Tags::Trimmer;

    // Both sides carry a tag assigner, and the tags are equal.
    static bool same(const engine::GameObject& a, const engine::GameObject& b);
    static void register_type();
};

// The foot-care tools' drag: the tool follows the finger (at a fixed screen offset from the pointer, or
// keeping the offset it had when the touch began), stays on the screen, and when its work is done flies back
// to its start place and raises the step-done event.
class MoveMe : public kit::DragTool {
  public:
    enum class MovementType { FingerPotion = 0, ReleventFingerPostion = 1 };

    MovementType movementType = MovementType::FingerPotion;
    float Difference_Value_X = 0, Difference_Value_Y = 0;
    float deltaX = 0, deltaY = 0;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Vector3 wrld;
    engine::Ref<engine::Renderer> renderer;
    std::string MovingLayerName;

    // The step-done event: every live subscriber hears every raise.
    static int subscribe(std::function<void()> fn);
    static void unsubscribe(int id);
    static void CallNextTool();

    void Start() override;
    void Update() override;
    void This_ToolWorkCompleted();

    // Whether the running manager lets tools follow the finger.
    static bool may_move();
    static void register_type();

  private:
    void keep_on_screen();
    inline static std::vector<std::pair<int, std::function<void()>>> listeners_;
    inline static int nextId_ = 0;
};

// A simpler sequencer over a fixed list of tools, walked on the same step-done event; its work flag is the
// one the clipper and the cream read.
class ToolsManager : public engine::Behaviour {
  public:
    inline static engine::Ref<ToolsManager> _instance;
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
