/*
 * Raises the foot-care tools' step-done event and walks a list of tools along on it. A finished
 * tool calls This_ToolWorkCompleted, which runs the static listener list; ToolsManager subscribes
 * there when enabled and answers by switching the active tool and holding its work flag down for a
 * short delay. The drag itself is gated by ToolCanMove on GameManager_Hyper, not by the field of
 * the same name on ToolsManager.
 */
#include "levelgames/footcare/MoveMe.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "kit/PlayITween.h"
#include "levelgames/footcare/GameManager_Hyper.h"

namespace levelgames {

void TagAssigner::register_type() {
    engine::Registry::instance()
        .add<TagAssigner>("TagAssigner")
        .field("tags", static_cast<FootCareTags TagAssigner::*>(&TagAssigner::tags));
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

bool MoveMe::may_move() const {
    return GameManager_Hyper::instance && GameManager_Hyper::instance->ToolCanMove;
}

// The collider goes off first, so the finished tool touches no more marks on its way back.
// Listeners run inside this call, before it returns.
void MoveMe::This_ToolWorkCompleted() {
    if (auto* collider = get_component<engine::Collider2D>()) collider->set_enabled(false);
    if (auto* tween = get_component<kit::PlayITween>()) tween->PlayTweenReverse();
    CallNextTool();
}

void MoveMe::register_type() {
    engine::Registry::instance().add<MoveMe>("MoveMe").base<levelgames::FingerDrag>().method(
        "This_ToolWorkCompleted", &MoveMe::This_ToolWorkCompleted);
}

engine::Ref<ToolsManager> ToolsManager::Instance() {
    if (!_instance)
        if (auto* found = engine::Engine::current().find_object_of_type<ToolsManager>())
            _instance = engine::Ref<ToolsManager>(found);
    return _instance;
}

// Instance() may have stored this very object before its Awake ran, so only a different stored
// manager makes this one a duplicate.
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
    // Without this guard a disable and re-enable would add a second handler, and one event would
    // then advance two tools.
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
    // With three tools the count goes 0, 1, 2; the next call logs DONE and leaves the last tool
    // active. An empty list compares 0 with -1 and also lands there, which needs the cast to int.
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
}

}  // namespace levelgames
