/*
 * Opens a report card, fills the tick of one measurement and, on OK, folds the card away and calls
 * the next tool. SetReport freezes the tools and starts open; OK starts close, which lets them
 * move again. The two sequences share okTaken_, which open clears as its last act, so an OK
 * pressed before the card is fully built is ignored.
 */
#include "levelgames/injection/ReportManager.h"

#include <string>

#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/tween/iTween.h"
#include "kit/SetActive.h"
#include "levelgames/injection/InjectionGame.h"

namespace Injection {

namespace {

using kit::set_active;

void shrink(engine::GameObject& go, float time) {
    engine::iTween::scale_to(go, {{"scale", engine::Vector3{0, 0, 0}}, {"time", time}});
}

}  // namespace

void ReportManager::Awake() {
    Instance = engine::Ref<ReportManager>(this);
}

void ReportManager::SetReport(ReportType report) {
    engine::Ref<GameManager> gm = GameManager::Instance;
    if (gm) {
        gm->ToolCanMove = false;
        if (Level* level = gm->current_level())
            if (ProcessInformation* entry = level->running()) entry->DeactiveTool();
    }
    set_active(MainPanal, true);
    set_active(Report, true);
    if (_ReportItween) _ReportItween->PlayTween();
    start_sequence(open(report));
}

engine::Sequence ReportManager::open(ReportType report) {
    // Lets the card's own tween finish and holds 0.8 s more: a duration of 0.5 waits 1.3 s.
    co_await engine::Wait{(_ReportItween ? _ReportItween->duration : 0) + 0.8f};
    for (auto& t : _Tweens)
        if (t) t->PlayTween();
    co_await engine::Wait{0.7f};
    int i = static_cast<int>(report);
    // A report without an image logs an error, yet the OK still appears, so the card can be
    // closed.
    if (i >= 0 && i < static_cast<int>(_Results.size()) && _Results[i])
        start_sequence(tick(_Results[i]));
    else
        engine::log_error("Injection.ReportManager: no tick for report " + std::to_string(i));
    if (_OkButton) {
        _OkButton->set_active(true);
        if (auto* entry = _OkButton->get_component<ITweenPlay>()) entry->PlayTween();
    }
    okTaken_ = false;
}

// The Ref is taken by value, so the coroutine keeps its own copy across the waits. From empty,
// steps of 0.05 every 0.02 s fill the tick in about 0.4 s.
engine::Sequence ReportManager::tick(engine::Ref<engine::Image> image) {
    while (image && image->fill_amount() < 1) {
        image->set_fill_amount(image->fill_amount() + 0.05f);
        co_await engine::Wait{0.02f};
    }
}

void ReportManager::OK() {
    if (okTaken_) return;
    okTaken_ = true;
    start_sequence(close());
}

engine::Sequence ReportManager::close() {
    if (_OkButton) shrink(*_OkButton, 0.3f);
    co_await engine::Wait{0.3f};
    set_active(_OkButton, false);
    // Items leave in reverse list order, started 0.2 s apart, so their 0.5 s shrinks overlap.
    for (auto it = _Tweens.rbegin(); it != _Tweens.rend(); ++it) {
        if (*it) shrink((*it)->game_object(), 0.5f);
        co_await engine::Wait{0.2f};
    }
    if (_ReportItween) shrink(_ReportItween->game_object(), 0.5f);
    co_await engine::Wait{0.3f};
    engine::Ref<GameManager> gm = GameManager::Instance;
    if (gm) gm->CallNextTool();
    set_active(MainPanal, false);
    set_active(Report, false);
    // Movement comes back last, after the next tool is called and the panels are hidden.
    if (gm) gm->ToolCanMove = true;
}

void ReportManager::register_type() {
    engine::Registry::instance()
        .add<ReportManager>("Injection.ReportManager")
        .field("_ReportItween", &ReportManager::_ReportItween)
        .field("MainPanal", &ReportManager::MainPanal)
        .field("Report", &ReportManager::Report)
        .field("_OkButton", &ReportManager::_OkButton)
        .field("_Results", &ReportManager::_Results)
        .field("_Tweens", &ReportManager::_Tweens)
        .method("OK", &ReportManager::OK);
}

}  // namespace Injection
