/*
 * Turns trigger contacts into small alpha changes and calls on_complete once, when the step's
 * completion test holds. The constructor picks a fixed table row by name, and that row supplies
 * the accepted targets, step sizes, sound order and kind of test. An accepted contact changes the
 * overlay first, then the touched image, and then goes to after_rub, so that hook and the test see
 * the new alphas.
 */
#include "general/RubStep.h"

#include <algorithm>
#include <stdexcept>

namespace GeneralHospital_Module {

// The reference points into a static table that is never changed, so a RubStep can keep it for
// life. The name must match exactly; an unknown one throws, which makes the RubStep constructor
// fail.
const RubRow& RubRow::of(const std::string& member) {
    using S = RubRow::Sound;
    using D = RubRow::Done;
    // With an overlayStep of 0.05 a clear overlay needs about 20 rubs to fill. The lip rows have
    // negative steps, which lighten the overlay. The threshold of -0.1 asks for about two more
    // rubs at 0.05 than a threshold of 0 would.
    static const std::vector<RubRow> rows = {
        {"CottonCollision", {}, "Cotton1", S::First, 0.05f, 0.05f, D::OverlayFull},
        {"TissueCollision", {"InjuryBold"}, nullptr, S::First, 0.05f, 0.05f, D::OverlayFull},
        {"TissueCollisionEye", {"Water"}, nullptr, S::First, 0.05f, 0.05f, D::WatchedEmpty},
        {"CottonEyeCollision", {"RedCircle"}, nullptr, S::First, 0.05f, 0.05f, D::OverlayFull},
        {"FingerCottonCollision", {"Blood"}, nullptr, S::First, 0.05f, 0.05f, D::OverlayFull},
        {"FingerTissueCollision",
         {"BloodDirt", "Swelling"},
         nullptr,
         S::First,
         0.025f,
         0.05f,
         D::WatchedEmpty},
        {"FingerCottonInjruyCollision",
         {"SteelInjury1", "SteelInjury2", "SteelInjury3", "SteelInjury4", "SteelInjury5", "SteelInjury6",
          "SteelInjury7"},
         nullptr,
         S::First,
         0.5f,
         0.1f,
         D::WatchedEmpty,
         0,
         true},
        {"ArmCottonInjuryCollision",
         {"SteelInjury1", "SteelInjury2", "SteelInjury3", "SteelInjury4", "SteelInjury5"},
         nullptr,
         S::AfterRubs,
         0.01f,
         0.5f,
         D::WatchedEmpty,
         0,
         true},
        {"ArmTissueCollision", {"Blood"}, nullptr, S::First, 0.025f, 0.05f, D::WatchedEmpty},
        {"KneeCottonCollisiom", {"Blood"}, nullptr, S::First, 0.05f, 0.2f, D::OverlayFull},
        {"KneeIceCollision", {"IceInjury"}, nullptr, S::None, 0, 0.05f, D::WatchedEmpty},
        {"LipCottonCollision", {"RedBlood"}, nullptr, S::First, -0.1f, 0.1f, D::WatchedEmpty},
        {"LipTissueCollision", {"DryBlood"}, nullptr, S::First, -0.05f, 0.05f, D::WatchedEmpty},
        {"ShoulderTissueCollision",
         {"Liquid1", "Liquid2"},
         nullptr,
         S::First,
         0.05f,
         0.05f,
         D::WatchedEmpty,
         -0.1f,
         false,
         true},
        {"ShoulderIceCollision", {"RedInjury"}, nullptr, S::None, 0, 0.05f, D::WatchedEmpty},
        {"TissueAntisepticCollsion", {"LiquidOnCut"}, nullptr, S::AfterRubs, 0.05f, 0.05f, D::WatchedEmpty},
        {"EarBudCollision", {"CottonBudDirt"}, nullptr, S::First, 0, 0.05f, D::WatchedEmpty},
        {"EarWaterCollision",
         {"SplashTissue1", "SplashTissue2", "SplashTissue3"},
         nullptr,
         S::First,
         0.01f,
         0.1f,
         D::WatchedEmpty,
         0,
         true},
    };
    for (const RubRow& r : rows)
        if (member == r.member) return r;
    throw std::logic_error("no rub row for " + member);
}

// An OverlayFull step without an overlay never completes. In a WatchedEmpty step missing images
// count as empty, so an empty list completes at the first contact that reaches the test.
bool RubStep::complete() const {
    if (row_.done == RubRow::Done::OverlayFull) return overlay && alpha(*overlay) >= 1;
    return std::all_of(watched.begin(), watched.end(), [&](const engine::Ref<engine::Image>& i) {
        return !i || alpha(*i) <= row_.threshold;
    });
}

void RubStep::OnTriggerEnter2D(engine::Collider2D& other) {
    if (finished_) return;
    if (row_.ownName && name() != row_.ownName) return;
    bool accepted = row_.targets.empty() ||
                    std::find(row_.targets.begin(), row_.targets.end(), other.name()) != row_.targets.end();
    if (accepted) {
        if (row_.sound == RubRow::Sound::First) play(&SoundController::RubbingSound);
        if (overlay && row_.overlayStep != 0) rub(*overlay, row_.overlayStep);
        if (auto* image = other.get_component<engine::Image>()) {
            rub(*image, -row_.targetStep);
            // Compares with 0 and not with the row's threshold.
            if (row_.hideEmptied && alpha(*image) <= 0) other.game_object().set_active(false);
        }
        after_rub(other);
        if (row_.sound == RubRow::Sound::AfterRubs) play(&SoundController::RubbingSound);
    } else if (!row_.testsEveryContact) {
        // With testsEveryContact set, a contact with another object rubs nothing but still goes on
        // to the test below.
        return;
    }
    if (!complete()) return;
    // Set before the hook runs, so a contact that on_complete itself causes returns at the top.
    finished_ = true;
    on_complete(other);
}

}  // namespace GeneralHospital_Module
