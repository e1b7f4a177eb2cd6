/*
 * Moves pieces one at a time from the patient to a side tray, for three levels that differ only by
 * their TweezerRow. The pick and the tray are separate trigger handlers that meet through statics
 * of HeadSurgeryGameManager: the pick writes the piece's number and raises isCollide, and the tray
 * reads the number and lowers isCollide again. A new piece can thus be picked only after the tray
 * has taken the last one. When no pieces are left, the tray locks the tweezer, starts the next
 * step and bursts after a delay.
 */
#include "general/TweezerTray.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Reflection.h"
#include "general/frame/SelectionManager.h"

namespace GeneralHospital_Module {

const TweezerRow& TweezerRow::of(const std::string& tweezerName) {
    // The initializers are positional and follow the field order of TweezerRow, so a field added
    // there must be added in each row here. The table is static because the handlers keep a
    // reference to their row.
    static const std::vector<TweezerRow> rows = {
        {
            "Tweezer",
            {"dirt1", "greenDirt", "pin"},
            true,
            true,
            true,
            true,
            false,
            false,
            3,
            1.3f,
            {0, 560, -90},
        },
        {"ArmTweezer",
         {"Steel1", "Steel2", "Steel3", "Steel4", "Steel5"},
         false,
         false,
         false,
         false,
         true,
         true,
         5,
         1,
         {0, 456, -90}},
        {"FingerTweezer",
         {"Steel1", "Steel2", "Steel3", "Steel4", "Steel5", "Steel6", "Steel7"},
         false,
         false,
         true,
         false,
         false,
         false,
         7,
         1.5f,
         {0, 528, -90}},
    };
    for (const TweezerRow& r : rows)
        if (tweezerName == r.tweezer) return r;
    throw std::logic_error("no tweezer row for " + tweezerName);
}

namespace {

using M = HeadSurgeryGameManager;

int& held() {
    return M::nailNo;
}

}  // namespace

// row_ is declared before count_ and so is set first, which lets count_ read from it.
TweezerPick::TweezerPick(const char* tweezerName) : row_(TweezerRow::of(tweezerName)), count_(row_.count) {}

void TweezerPick::OnTriggerEnter2D(engine::Collider2D& other) {
    for (size_t i = 0; i < row_.pieces.size(); ++i) {
        // A tweezer that holds a piece picks nothing more.
        if (M::isCollide || other.name() != row_.pieces[i]) continue;
        if (row_.ouchAware && SelectionManager::characterNo == 1)
            play(&SoundController::GirlOuchSound);
        else
            play(&SoundController::PlierSound);
        M::isCollide = true;
        if (row_.numberedFromOne)
            M::dirtNo = static_cast<int>(i) + 1;
        else
            held() = static_cast<int>(i);
        // The eye and finger pairs count at the pick: the eye's count goes 3, 2, 1, 0 and is
        // already 0 while the third piece is on its way to the tray.
        if (!row_.countsAtTray) --count_;
        // The index is clamped, so a single closed picture serves every piece: with one sprite,
        // piece 4 still uses sprite 0.
        if (auto* image = get_component<engine::Image>(); image && !heldSprites.empty())
            image->sprite = heldSprites[std::min(i, heldSprites.size() - 1)];
        if (i < pointers.size() && pointers[i]) pointers[i]->set_enabled(false);
        other.game_object().set_active(false);
        // The eye's tray leaves after each piece and must be called again; the others stay, so
        // only the first pick brings them.
        if (row_.trayEveryPick || !trayCome_) {
            sideTray->play_forward();
            trayCome_ = true;
        }
        if (row_.burstOnPick) finish_burst(*dirt);
    }
}

SideTray::SideTray(const char* tweezerName) : row_(TweezerRow::of(tweezerName)), count_(row_.count) {}

void SideTray::OnTriggerEnter2D(engine::Collider2D& other) {
    if (done_ || other.name() != row_.tweezer) return;
    // Both numberings become an index from 0; a dirtNo of 0 gives -1, which means no piece.
    int piece = row_.numberedFromOne ? M::dirtNo - 1 : held();
    auto* tweezerImage = other.get_component<engine::Image>();
    if (piece >= 0 && piece < static_cast<int>(row_.pieces.size())) {
        play(&SoundController::TrayCollisionSound);
        if (piece < static_cast<int>(laid.size()) && laid[piece]) laid[piece]->set_active(true);
        if (tweezerImage) tweezerImage->sprite = openTweezer;
        // With the arm's count kept here, forgetting the piece stops a second touch by the empty
        // tweezer from counting it again.
        if (row_.clearsHeld) held() = -1;
        M::isCollide = false;
        if (row_.trayEveryPick) {
            other.transform().set_local_position({0, 0, 0});
            if (auto* tween = get_component<engine::TweenPosition>()) tween->play_reverse();
        }
        if (row_.countsAtTray) --count_;
    }
    // The arm's own count drops as each piece is laid, 5 down to 0; otherwise the tweezer's count
    // decides. With no tweezer set, 1 stands in and the step doesn't end.
    int left = row_.countsAtTray ? count_ : (tweezer ? tweezer->count() : 1);
    if (left > 0) return;
    done_ = true;
    // The eye's tray was already sent back when it took the piece, so only the trays that stayed
    // leave here.
    if (!row_.trayEveryPick) {
        if (auto* tween = get_component<engine::TweenPosition>()) tween->play_reverse();
    }
    // The drag handlers ignore a begin on a tool with this tag, so the tweezer stays where the
    // next lines put it.
    other.game_object().set_tag("NotMove");
    other.transform().set_local_position({0, 0, 0});
    other.transform().set_local_scale({0.5f, 0.5f, 0.5f});
    if (row_.numberedFromOne)
        manager().ActiveLaser();
    else
        manager().ActiveFingerCotton();
    start_sequence(EndBurst());
}

engine::Sequence SideTray::EndBurst() {
    co_await engine::Wait{row_.endBurstDelay};
    finish_burst(game_object(), row_.endBurstAt);
}

namespace {

// The members are declared in TweezerPick, so &T::heldSprites points into the base class; the
// value types are written out rather than deduced from it.
template <class T>
void register_pick(const char* name) {
    engine::Registry::instance()
        .add<T>(name)
        .template base<Step>()
        .template field<std::vector<engine::Sprite>>("heldSprites", &T::heldSprites)
        .template field<engine::Ref<engine::TweenPosition>>("sideTray", &T::sideTray)
        .template field<std::vector<engine::Ref<engine::Image>>>("pointers", &T::pointers)
        .template field<engine::Ref<engine::GameObject>>("dirt", &T::dirt);
}

template <class T>
void register_tray(const char* name) {
    engine::Registry::instance()
        .add<T>(name)
        .template base<Step>()
        .template field<std::vector<engine::Ref<engine::GameObject>>>("laid", &T::laid)
        .template field<engine::Sprite>("openTweezer", &T::openTweezer)
        .template field<engine::Ref<TweezerPick>>("tweezer", &T::tweezer);
}

}  // namespace

void register_tweezers() {
    register_pick<TweezerCollision>("GeneralHospital_Module.TweezerCollision");
    register_pick<ArmTweezerCollsion>("GeneralHospital_Module.ArmTweezerCollsion");
    register_pick<FingerTweezerCollision>("GeneralHospital_Module.FingerTweezerCollision");
    register_tray<SideTrayCollision>("GeneralHospital_Module.SideTrayCollision");
    register_tray<ArmSideTrayCollision>("GeneralHospital_Module.ArmSideTrayCollision");
    register_tray<FingerSideTrayCollision>("GeneralHospital_Module.FingerSideTrayCollision");
}

}  // namespace GeneralHospital_Module
