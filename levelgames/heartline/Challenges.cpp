/*
 * Keeps a chain of pieces moving left and turns a crash into the end of the run. Start adds up to
 * three pieces to the first one; Update then shifts the children, destroys those that have passed
 * and appends when the chain's end comes near. The end point of lastChallenge tells both where the
 * next piece goes and when it is needed. CollisionSensor reports a contact by message to the root
 * of its own tree.
 */
#include "levelgames/heartline/Challenges.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "levelgames/LevelGamesServices.h"
#include "levelgames/heartline/MenuController.h"

namespace levelgames {

engine::Vector3 ChallengeInfo::GetEndPos() const {
    if (!endPos) {
        engine::log_warning("Please assign all the variables");
        return {};
    }
    return endPos->position();
}

void ChallengeInfo::register_type() {
    engine::Registry::instance().add<ChallengeInfo>("ChallengeInfo").field("endPos", &ChallengeInfo::endPos);
}

void ChallengeGenerator::Start() {
    if (!firstChallenge) {
        engine::log_warning("Please assign all the variables");
        return;
    }
    lastChallenge = firstChallenge;
    for (int i = 0; i < 3; ++i)
        append();
}

void ChallengeGenerator::append() {
    if (challenges.empty() || !lastChallenge) return;
    engine::Ref<engine::GameObject> tpl =
        challenges[engine::Random::range(0, static_cast<int>(challenges.size()))];
    // An empty slot adds nothing and leaves lastChallenge as it was, so Update can draw again in
    // the next frame.
    if (!tpl) return;
    engine::GameObject* piece = game_object().engine().instantiate(
        *tpl, lastChallenge->GetEndPos(), engine::Quaternion::identity(), &transform());
    if (!piece) return;
    piece->set_active(true);
    // The chain's end moves on only through this component, so each template needs a
    // ChallengeInfo; without one, the next piece would land in the same place.
    if (auto* info = piece->get_component<ChallengeInfo>()) lastChallenge = engine::Ref<ChallengeInfo>(info);
}

void ChallengeGenerator::Update() {
    float step = scrollSpeed * engine::Time::delta_time();
    // A copy: a piece appended below joins the children, and moves from the next frame on.
    std::vector<engine::Transform*> pieces = transform().children();
    for (engine::Transform* child : pieces) {
        engine::Vector3 p = child->position();
        child->set_position({p.x - step, p.y, p.z});
        auto* info = child->game_object().get_component<ChallengeInfo>();
        if (info && info->GetEndPos().x <= -15) game_object().engine().destroy(&child->game_object());
        // Tested after the shift, so the end point is current when lastChallenge is the child just
        // moved. The break limits growth to one piece per frame.
        if (lastChallenge && lastChallenge->GetEndPos().x <= 15) {
            append();
            break;
        }
    }
}

void ChallengeGenerator::register_type() {
    engine::Registry::instance()
        .add<ChallengeGenerator>("ChallengeGenerator")
        .field("firstChallenge", &ChallengeGenerator::firstChallenge)
        .field("challenges", &ChallengeGenerator::challenges)
        .field("scrollSpeed", &ChallengeGenerator::scrollSpeed);
}

void CollisionSensor::OnTriggerEnter2D(engine::Collider2D&) {
    engine::Ref<MenuController> menu = MenuController::Instance;
    // Contacts before a run or after its end are ignored, as is any contact while no menu exists.
    if (!menu || !menu->GameInPlay) return;
    // Sent by name, so Over must stay registered under that name in CircleMovement.
    transform().root()->game_object().send_message("Over", {}, true);
    if (Particals) Particals->play();
    levelgames::vibrate();
}

void CollisionSensor::register_type() {
    engine::Registry::instance()
        .add<CollisionSensor>("CollisionSensor")
        .field("Particals", &CollisionSensor::Particals);
}

}  // namespace levelgames
