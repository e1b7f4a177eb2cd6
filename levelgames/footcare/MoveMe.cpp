#include "levelgames/footcare/MoveMe.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/RunStatics.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "kit/PlayITween.h"
#include "levelgames/footcare/GameManager_Hyper.h"

bool TagAssigner::same(const engine::GameObject& a, const engine::GameObject& b) {
    auto* ta = a.get_component<TagAssigner>();
    auto* tb = b.get_component<TagAssigner>();
    return ta && tb && ta->tags == tb->tags;
}

void TagAssigner::register_type() {
    engine::Registry::instance().add<TagAssigner>("TagAssigner").field("tags", &TagAssigner::tags);
}

int MoveMe::subscribe(std::function<void()> fn) {
    listeners_.emplace_back(++nextId_, std::move(fn));
    return nextId_;
}

void MoveMe::unsubscribe(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void MoveMe::CallNextTool() {
    // A listener may subscribe or leave while it hears the event.
    auto listeners = listeners_;
    for (auto& [id, fn] : listeners)
        fn();
}

bool MoveMe::may_move() {
    return GameManager_Hyper::instance && GameManager_Hyper::instance->ToolCanMove;
}

void MoveMe::Start() {
    if (engine::Camera* cam = engine::Camera::main())
        wrld = cam->screen_to_world_point(
            {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()), 0});
    if (renderer) renderer->sorting_layer_name = MovingLayerName;
}

void MoveMe::Update() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    if (may_move()) {
        if (movementType == MovementType::ReleventFingerPostion) {
            if (engine::Input::touch_count() > 0) {
                engine::Touch touch = engine::Input::get_touch(0);
                engine::Vector3 p = cam->screen_to_world_point({touch.position.x, touch.position.y, 0});
                engine::Vector3 at = transform().position();
                if (touch.phase == engine::TouchPhase::Began) {
                    deltaX = p.x - at.x;
                    deltaY = p.y - at.y;
                } else if (touch.phase == engine::TouchPhase::Moved) {
                    if (rb) rb->move_position({p.x - deltaX, p.y - deltaY});
                } else if (touch.phase == engine::TouchPhase::Ended) {
                    if (rb) rb->set_velocity({0, 0});
                }
            }
        } else if (engine::Input::get_mouse_button(0)) {
            hang_under_finger(transform(), {Difference_Value_X, Difference_Value_Y}, 10);
        }
    }
    keep_on_screen();
}

void MoveMe::keep_on_screen() {
    engine::Camera* cam = engine::Camera::main();
    engine::Vector3 v = cam->world_to_viewport_point(transform().position());
    if (v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1) return;
    v.x = std::clamp(v.x, 0.0f, 1.0f);
    v.y = std::clamp(v.y, 0.0f, 1.0f);
    transform().set_position(cam->viewport_to_world_point(v));
}

void MoveMe::This_ToolWorkCompleted() {
    if (auto* collider = get_component<engine::Collider2D>()) collider->set_enabled(false);
    if (auto* tween = get_component<PlayITween>()) tween->PlayTweenReverse();
    CallNextTool();
}

void MoveMe::register_type() {
    engine::Registry::instance()
        .add<MoveMe>("MoveMe")
        .base<kit::DragTool>()
        .field("movementType", &MoveMe::movementType)
        .field("Difference_Value_X", &MoveMe::Difference_Value_X)
        .field("Difference_Value_Y", &MoveMe::Difference_Value_Y)
        .field("rb", &MoveMe::rb)
        .field("renderer", &MoveMe::renderer)
        .field("MovingLayerName", &MoveMe::MovingLayerName)
        .method("This_ToolWorkCompleted", &MoveMe::This_ToolWorkCompleted);
    engine::RunStatics::add("MoveMe", [] { listeners_.clear(); });
}

engine::Ref<ToolsManager> ToolsManager::Instance() {
    if (!_instance)
        if (auto* found = engine::Engine::current().find_object_of_type<ToolsManager>())
            _instance = engine::Ref<ToolsManager>(found);
    return _instance;
}

void ToolsManager::Awake() {
    // It survives scene loads; one live copy per run is enough.
    if (_instance && _instance.get() != this) {
        game_object().engine().destroy(&game_object());
        return;
    }
    _instance = engine::Ref<ToolsManager>(this);
    game_object().engine().dont_destroy_on_load(game_object());
}

void ToolsManager::Start() {
    if (ToolCount >= 0 && ToolCount < static_cast<int>(Tools.size()) && Tools[ToolCount])
        Tools[ToolCount]->set_active(true);
}

void ToolsManager::OnEnable() {
    if (subscribed_) return;
    subscribed_ = true;
    engine::Ref<ToolsManager> self(this);
    MoveMe::subscribe([self] {
        if (self) self->NextToolCall();
    });
}

void ToolsManager::NextToolCall() {
    NextTool(Tools);
}

void ToolsManager::NextTool(std::vector<engine::Ref<engine::GameObject>>& tools) {
    toolCanWork = false;
    if (ToolCount < static_cast<int>(tools.size()) - 1) {
        if (tools[ToolCount]) tools[ToolCount]->set_active(false);
        ++ToolCount;
        if (tools[ToolCount]) tools[ToolCount]->set_active(true);
    } else {
        engine::log_info("DONE");
    }
    invoke("OpenCanWork", toolDelayTime);
}

void ToolsManager::OpenCanWork() {
    toolCanWork = true;
}

void ToolsManager::Reload() {
    game_object().engine().load_scene(0);
}

void ToolsManager::register_type() {
    engine::Registry::instance()
        .add<ToolsManager>("ToolsManager")
        .field("toolCanWork", &ToolsManager::toolCanWork)
        .field("toolDelayTime", &ToolsManager::toolDelayTime)
        .field("ToolCount", &ToolsManager::ToolCount)
        .field("Tools", &ToolsManager::Tools)
        .field("ToolCanMove", &ToolsManager::ToolCanMove)
        .method("NextToolCall", &ToolsManager::NextToolCall)
        .method("OpenCanWork", &ToolsManager::OpenCanWork)
        .method("Reload", &ToolsManager::Reload);
    engine::RunStatics::add("ToolsManager", [] { _instance.reset(); });
}
