/*
 * Holds two table-driven steps, the ointment tube and the needle, for the knee, ear and lip
 * levels. The tube works from a single trigger hit: it locks, moves into place and leaves the rest
 * to the TubeAnim coroutine. The needle works from repeated hits, one stitch for each, and closes
 * the step inside the hit that sews the last one. Both end in a virtual hook that brings on the
 * level's next tool, except for the lip's needle, whose hook finishes and saves the level.
 */
#include "general/Families.h"

#include <stdexcept>

#include "engine/Reflection.h"
#include "general/frame/MyConstants_Genral.h"

namespace GeneralHospital_Module {

const TubeRow& TubeRow::of(const std::string& member) {
    using E = engine::EaseType;
    static const std::vector<TubeRow> rows = {
        {"KneeTubeCollision",
         false,
         3,
         {143, 334, 0},
         0.5f,
         0.7f,
         0.7f,
         {1, 1, 1},
         1,
         E::EaseOutBack,
         1.5f,
         3,
         {0.5f, 0.5f, 0.5f},
         {0, 20, 0},
         0.5f},
        {"EarTubeCollision",
         false,
         4,
         {-200, 585, 0},
         0.5f,
         0.7f,
         0.7f,
         {0.6f, 0.6f, 0.6f},
         1,
         E::EaseOutBack,
         1.5f,
         3,
         {-0.5f, 0.5f, 0.5f},
         {0, 20, 0},
         0.5f},
        {"LipTubeCollision",
         true,
         5,
         {112, 254, 0},
         0.25f,
         0,
         0.8f,
         {1, 1, 1},
         0.5f,
         E::Linear,
         1,
         1,
         {0.5f, 0.5f, 0.5f},
         {0, 25, 0},
         0.5f},
    };
    for (const TubeRow& r : rows)
        if (member == r.member) return r;
    throw std::logic_error("no tube row for " + member);
}

void TubeStep::OnTriggerEnter2D(engine::Collider2D& other) {
    bool hit = row_.byTag ? other.compare_tag("Tube") : other.name() == "Cut";
    // A tool tagged NotMove is refused. After an accepted hit the tool's own collider goes off, so
    // it doesn't keep touching the target.
    if (!hit || compare_tag("NotMove")) return;
    if (!row_.byTag) manager().hide_hint(row_.hint);
    lock();
    own_box(false);
    move(row_.at, row_.moveTime);
    if (row_.byTag) manager().hide_hint(row_.hint);
    start_sequence(TubeAnim(&other.game_object()));
}

// For the knee the tube is squeezed at 0.7 s, the paste starts to grow at 1.4 s and the tube
// leaves at 2.9 s. The lip has no first wait: squeezed at once, paste at 0.8 s, gone at 1.8 s.
engine::Sequence TubeStep::TubeAnim(engine::Ref<engine::GameObject> cut) {
    auto* image = get_component<engine::Image>();
    if (row_.firstWait > 0) co_await engine::Wait{row_.firstWait};
    // With fewer than two pictures the squeezed look is skipped, and an empty list leaves the
    // sprite as it is; the timing stays the same.
    if (image && tube.size() > 1) image->sprite = tube[1];
    co_await engine::Wait{row_.squeezeTime};
    if (image && !tube.empty()) image->sprite = tube[0];
    play(&SoundController::TubeSound);
    scale_to(tubePaste->game_object(), row_.pasteScale, row_.pasteTime, row_.pasteEase);
    co_await engine::Wait{row_.holdTime};
    // The fade is started but not awaited, so the tube goes back while the paste is still fading:
    // 3 s for the knee and ear, 1 s for the lip.
    fade(*tubePaste, 0, row_.fadeTime);
    // The ear's restScale has x at -0.5, so its tube lies mirrored on its resting place.
    transform().set_local_scale(row_.restScale);
    move(row_.rest, row_.restTime);
    finish_burst(*cut);
    after_tube();
}

const StitchRow& StitchRow::of(const std::string& member) {
    // Values follow the field order of StitchRow: the knee sews 5 stitches as pictures on the cut,
    // leaves the cut's collider on, hides hint 4 and rests at scale 0.5.
    static const std::vector<StitchRow> rows = {
        {"KneeNeedleCollsion", 5, true, false, 4, 0.5f, {0, 0, 0}, 1},
        {"EarNeedleCollision", 3, false, true, 10, 1, {0, 28, 0}, 0.6f},
        {"LipNeedleCollision", 3, false, true, 6, 1.2f, {0, 0, 0}, 0.6f},
    };
    for (const StitchRow& r : rows)
        if (member == r.member) return r;
    throw std::logic_error("no stitch row for " + member);
}

void StitchStep::OnTriggerEnter2D(engine::Collider2D& other) {
    if (done_ || other.name() != "Cut") return;
    // The count before the increment is the index, so the first hit shows entry 0. A missing
    // picture or image is passed over, yet the stitch still counts and the step can end.
    if (stitchNo < row_.stitches) {
        if (row_.spritesOnCut) {
            if (cut && stitchNo < static_cast<int>(stitchSprites.size()))
                cut->sprite = stitchSprites[stitchNo];
        } else if (stitchNo < static_cast<int>(stitches.size()) && stitches[stitchNo]) {
            stitches[stitchNo]->set_enabled(true);
        }
        play(&SoundController::StitchSound);
        ++stitchNo;
    }
    // The last stitch both sews and ends the step.
    if (stitchNo < row_.stitches) return;
    // Reached in the same hit that brings stitchNo to the row's number: with 3 stitches, hits one
    // and two return above and hit three goes on. From here further hits are ignored.
    done_ = true;
    set_scale(row_.restScale);
    lock();
    manager().hide_hint(row_.hint);
    if (row_.cutBoxOff) set_box(other.game_object(), false);
    move(row_.rest, row_.restTime);
    after_stitches(other.game_object());
    // The std::string makes this compare text, not pointers. The lip is left out because its
    // after_stitches has already called finish_level.
    if (row_.member != std::string("LipNeedleCollision")) finish_burst(other.game_object());
}

void LipNeedleCollision::after_stitches(engine::GameObject& cut) {
    finish_level(cut);
    save_level_end(MyConstants_Genral::LEVEL_4_UNLOCK);
}

namespace {

template <class T>
void register_tube(const char* name) {
    engine::Registry::instance()
        .add<T>(name)
        .template base<Step>()
        .template field<std::vector<engine::Sprite>>("tube", &T::tube)
        .template field<engine::Ref<engine::Image>>("tubePaste", &T::tubePaste);
}

template <class T>
void register_stitch(const char* name) {
    // The three fields are registered for each needle, though a level uses either stitches or the
    // pair of stitchSprites and cut, as spritesOnCut decides.
    engine::Registry::instance()
        .add<T>(name)
        .template base<LastStep>()
        .template field<std::vector<engine::Ref<engine::Image>>>("stitches", &T::stitches)
        .template field<std::vector<engine::Sprite>>("stitchSprites", &T::stitchSprites)
        .template field<engine::Ref<engine::Image>>("cut", &T::cut);
}

}  // namespace

void register_families() {
    register_tube<KneeTubeCollision>("GeneralHospital_Module.KneeTubeCollision");
    register_tube<EarTubeCollision>("GeneralHospital_Module.EarTubeCollision");
    register_tube<LipTubeCollision>("GeneralHospital_Module.LipTubeCollision");
    register_stitch<KneeNeedleCollsion>("GeneralHospital_Module.KneeNeedleCollsion");
    register_stitch<EarNeedleCollision>("GeneralHospital_Module.EarNeedleCollision");
    register_stitch<LipNeedleCollision>("GeneralHospital_Module.LipNeedleCollision");
}

}  // namespace GeneralHospital_Module
