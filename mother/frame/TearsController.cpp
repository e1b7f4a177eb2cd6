/*
 * Runs a crying loop beside a pained face: Start launches Cry, whose 6 s cycle plays two randomly
 * chosen tears, fades them and leaves the rewind to ResetTweens. IsSurgeryDone ends the loop.
 */
#include "mother/frame/TearsController.h"

#include "engine/Random.h"
#include "engine/Reflection.h"
#include "mother/frame/ExpressionController.h"

namespace Mother_Module {

void TearsController::Start() {
    show_face(&ExpressionController::PainFace);
    start_sequence("Cry");
}

void TearsController::TearTweens(int Index) {
    // at() throws for an index outside the list, negative ones included.
    engine::Ref<engine::TweenScale>& tear = tears.at(Index);
    tear->set_enabled(true);
    tear->play_forward();
}

void TearsController::DryTears() {
    for (auto& fade : tearFade) {
        fade->set_enabled(true);
        fade->play_forward();
    }
}

engine::Sequence TearsController::Cry() {
    // With no tears there is no valid index to draw, so the sequence ends before the loop.
    if (tears.empty()) co_return;
    co_await engine::Wait{5};
    // Read once per cycle: a flag set halfway through still lets the second tear and the drying
    // run.
    while (!IsSurgeryDone) {
        int count = static_cast<int>(tears.size());
        // The two draws are independent, so x and y may name the same tear.
        x = engine::Random::range(0, count);
        y = engine::Random::range(0, count);
        TearTweens(x);
        co_await engine::Wait{2};
        TearTweens(y);
        co_await engine::Wait{4};
        DryTears();
        // Started, not awaited: the loop goes straight on, and the rewind falls 2 s into the next
        // cycle.
        start_sequence("ResetTweens");
    }
}

// Rewinds the whole of both lists, so it need not know which two tears were picked.
engine::Sequence TearsController::ResetTweens() {
    co_await engine::Wait{2};
    for (auto& fade : tearFade)
        fade->reset_to_beginning();
    for (auto& tear : tears)
        tear->reset_to_beginning();
}

void TearsController::register_type() {
    engine::Registry::instance()
        .add<TearsController>("Mother_Module.TearsController")
        .field("IsSurgeryDone", &TearsController::IsSurgeryDone)
        .field("tears", &TearsController::tears)
        .field("tearFade", &TearsController::tearFade)
        .method("TearTweens", &TearsController::TearTweens)
        .method("DryTears", &TearsController::DryTears)
        .sequence("Cry", &TearsController::Cry)
        .sequence("ResetTweens", &TearsController::ResetTweens);
}

}  // namespace Mother_Module
