/*
 * Erases a picture under a tool's tip and ends the step when enough of it is gone. Each frame
 * Update asks the variant whether the tool works, casts a ray from the tip, and lets UpdateTexture
 * clear a line of pixels and count them. The count feeds checkForCompeletion, which hands over to
 * ThisNailCompleted. DrawLines reports a finished patch to the tool's NailScrubbingMachine, while
 * ApplyCream enables a layer above it and reports to the tool's MoveMe. The stroke relies on
 * `hit`, `lastPos` and `Drawing` being carried between these calls.
 */
#include "levelgames/footcare/Scrubbing.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "levelgames/LevelGamesServices.h"
#include "levelgames/footcare/GameManager_Hyper.h"
#include "levelgames/footcare/MoveMe.h"

namespace levelgames {

// The two sources switch in opposition, one for scrubbing and one for idling. DrawLines passes
// true on a stroke frame and false when the button goes up, so sliding off the patch with the
// button held does not stop the animation.
void NailScrubbingMachine::AnimationWork(bool play) {
    if (animator) animator->set_bool("Play", play);
    SoundControl(Sound, play);
    SoundControl(SoundForMachineAway, !play);
}

// Called by a DrawLines patch just before it marks itself done, so a patch counts once. The test
// is for equality: with TotalCount 3 the third call ends the step and a fourth would not end it
// again. A TotalCount of 0 is passed by the first call and ends nothing.
void NailScrubbingMachine::CheckMyCount() {
    ++CurrentCount;
    SoundControl(SoundForMachineAway, true);
    if (CurrentCount == TotalCount) {
        SoundControl(Sound, false);
        ToolWorkCompleted();
    }
}

void NailScrubbingMachine::ToolWorkCompleted() {
    done_effect();
    report_done();
}

void NailScrubbingMachine::register_type() {
    engine::Registry::instance()
        .add<NailScrubbingMachine>("NailScrubbingMachine")
        .base<FootCareTool>()
        .field("TotalCount", &NailScrubbingMachine::TotalCount)
        .field("CurrentCount", &NailScrubbingMachine::CurrentCount)
        .field("animator", &NailScrubbingMachine::animator)
        .field("Sound", &NailScrubbingMachine::Sound)
        .field("SoundForMachineAway", &NailScrubbingMachine::SoundForMachineAway)
        .method("CheckMyCount", &NailScrubbingMachine::CheckMyCount)
        .method("ToolWorkCompleted", &NailScrubbingMachine::ToolWorkCompleted);
}

// Erasing works on a texture made here, so the source picture keeps its pixels for any other user.
// The new texture has the source's size, which lets the old sprite's rect and pixels per unit
// carry over unchanged.
void ErasableLayer::Start() {
    if (!spriteRend)
        if (auto* own = get_component<engine::SpriteRenderer>())
            spriteRend = engine::Ref<engine::SpriteRenderer>(own);
    std::shared_ptr<engine::Texture2D> source = spriteRend ? spriteRend->sprite.texture() : nullptr;
    if (!source || source->width() == 0 || source->height() == 0) {
        engine::log_error(game_object().name() + ": no picture to erase");
        set_enabled(false);
        return;
    }
    engine::Sprite old = spriteRend->sprite;
    m_Texture =
        engine::Texture2D::create(source->width(), source->height(), engine::TextureFormat::ARGB32, false);
    m_Texture->filter_mode = engine::FilterMode::Bilinear;
    m_Texture->wrap_mode = engine::TextureWrapMode::Clamp;
    // m_Colors mirrors the texture row by row, pixel (i, j) at i + j * width. UpdateTexture reads
    // it to tell erased pixels from the rest, so both must change together.
    m_Colors = source->get_pixels();
    m_Texture->set_pixels(m_Colors);
    m_Texture->apply();
    spriteRend->sprite = engine::Sprite::create(m_Texture, old.rect(), {0.5f, 0.5f}, old.pixels_per_unit());
    CountTotalPixel(*m_Texture);
}

// Adds to the field rather than setting it, so a value loaded from the scene counts too. A 200 by
// 100 picture adds 20000. Pixels that start as {0,0,0,0} are included here but are not counted as
// erased later, so MargineThatCanLeft has to cover them.
void ErasableLayer::CountTotalPixel(const engine::Texture2D& texture) {
    totalPixelCount += texture.width() * texture.height();
}

void ErasableLayer::Update() {
    if (works_now() && Tool) {
        engine::Vector3 tip = Tool->transform().position();
        hit = engine::Physics2D::raycast({tip.x, tip.y}, {0, -1}, 50);
        Scrubbing_Work();
    } else {
        // Ends the stroke, so the next contact starts with a single disc instead of a line from
        // the last place.
        Drawing = false;
    }
    // Stands outside the test above because DrawLines no longer works on the frame the button goes
    // up.
    if (engine::Input::get_mouse_button_up(0)) on_release();
}

// Drawing is set last because UpdateTexture needs its value from the frame before: false means
// first contact. A missed or refused hit leaves Drawing and lastPos alone, so coming back with the
// tool still working joins the two places with a line.
void ErasableLayer::Scrubbing_Work() {
    if (!hit || !hit_accepted()) return;
    UpdateTexture();
    on_stroke_frame();
    Drawing = true;
}

void ErasableLayer::UpdateTexture() {
    if (!m_Texture || !hit) return;
    int w = m_Texture->width(), h = m_Texture->height();
    engine::Rect b = hit.collider->bounds();
    if (b.width <= 0 || b.height <= 0) return;
    // Maps the hit from the collider's bounds to a pixel, taking the picture to fill those bounds.
    // With a width of 200 pixels, bounds from x = 1 and 4 wide, a hit at x = 2 gives 1 * 50 =
    // pixel 50.
    engine::Vector2 p{std::trunc((hit.point.x - b.x) * (w / b.width)),
                      std::trunc((hit.point.y - b.y) * (h / b.height))};
    if (!Drawing) lastPos = p;
    // The box around both ends of the stroke, widened by the radius and cut to the picture, so the
    // indexing below stays in range. From x = 30 to 50 with erSize 10 the columns are 20 to 59,
    // the upper end being left out.
    int x0 = std::clamp(static_cast<int>(std::min(p.x, lastPos.x)) - erSize, 0, w);
    int x1 = std::clamp(static_cast<int>(std::max(p.x, lastPos.x)) + erSize, 0, w);
    int y0 = std::clamp(static_cast<int>(std::min(p.y, lastPos.y)) - erSize, 0, h);
    int y1 = std::clamp(static_cast<int>(std::max(p.y, lastPos.y)) + erSize, 0, h);
    engine::Vector2 dir{p.x - lastPos.x, p.y - lastPos.y};
    float len2 = dir.x * dir.x + dir.y * dir.y;
    float r2 = static_cast<float>(erSize) * static_cast<float>(erSize);
    bool changed = false;
    // Row by row: the pixels lie in rows, and a frame's erasing ends the same in any order.
    for (int j = y0; j < y1; ++j) {
        for (int i = x0; i < x1; ++i) {
            // On first contact the distance is taken from the tip itself, later from the nearest
            // point of the stroke. From (30,40) to (50,40), pixel (40,45) has t = 200 / 400 = 0.5
            // and nearest point (40,40); its squared distance 25 is within 100, so it goes.
            engine::Vector2 c = p;
            if (Drawing) {
                // A still tip while drawing divides by zero and erases nothing, as a zero-length stroke
                // should.
                float t = len2 > 0 ? std::clamp(((i - lastPos.x) * dir.x + (j - lastPos.y) * dir.y) / len2,
                                                0.0f, 1.0f)
                                   : NAN;
                c = {lastPos.x + t * dir.x, lastPos.y + t * dir.y};
            }
            float dx = i - c.x, dy = j - c.y;
            bool erased = false;
            // A NaN centre makes this comparison false, so the pixel stays, yet after_pixel still
            // runs for it.
            if (dx * dx + dy * dy <= r2) {
                engine::Color& px = m_Colors[i + j * w];
                // Skipping cleared pixels keeps overlapping strokes from counting one twice. That
                // holds while zeroAlpha is {0,0,0,0}; another value would be counted again on the
                // next pass.
                if (!(px == engine::Color{0, 0, 0, 0})) {
                    px = zeroAlpha;
                    m_Texture->set_pixel(i, j, zeroAlpha);
                    ++ColoredPixle;
                    erased = true;
                    changed = true;
                }
            }
            // This call can complete the layer and deactivate its object in the middle of the
            // loop. The loop still runs to its end, and IsDone keeps the later calls from
            // completing it again.
            after_pixel(erased);
        }
    }
    lastPos = p;
    // Only the erased pixels go to the texture; the picture is the same as a full upload.
    if (changed) republish();
    if (UseVibration && !IsDone) levelgames::vibrate();
}

void ErasableLayer::republish() {
    m_Texture->apply();
    if (spriteRend) {
        engine::Sprite old = spriteRend->sprite;
        spriteRend->sprite =
            engine::Sprite::create(m_Texture, old.rect(), {0.5f, 0.5f}, old.pixels_per_unit());
    }
}

// The shared fields are registered once here, and the variants take them over through their base.
// The two completion methods are pure virtual, so a call through these pointers reaches the
// variant's own version. The texture, the pixel mirror and lastPos are left out, being run-time
// state.
void ErasableLayer::register_type() {
    engine::Registry::instance()
        .add<ErasableLayer>("levelgames.ErasableLayer")
        .field("spriteRend", &ErasableLayer::spriteRend)
        .field("zeroAlpha", &ErasableLayer::zeroAlpha)
        .field("erSize", &ErasableLayer::erSize)
        .field("Drawing", &ErasableLayer::Drawing)
        .field("UseVibration", &ErasableLayer::UseVibration)
        .field("Tool", &ErasableLayer::Tool)
        .field("MargineThatCanLeft", &ErasableLayer::MargineThatCanLeft)
        .field("IsDone", &ErasableLayer::IsDone)
        .field("ColoredPixle", &ErasableLayer::ColoredPixle)
        .field("totalPixelCount", &ErasableLayer::totalPixelCount)
        .field("mytag", &ErasableLayer::mytag)
        .field("DonePartical", &ErasableLayer::DonePartical)
        .method("UpdateTexture", &ErasableLayer::UpdateTexture)
        .method("Scrubbing_Work", &ErasableLayer::Scrubbing_Work)
        .method("checkForCompeletion", &ErasableLayer::checkForCompeletion)
        .method("ThisNailCompleted", &ErasableLayer::ThisNailCompleted);
}

NailScrubbingMachine* DrawLines::machine() const {
    return Tool ? Tool->get_component<NailScrubbingMachine>() : nullptr;
}

// Needs the held button and the manager's permission together, where ApplyCream is content with
// either.
bool DrawLines::works_now() const {
    return engine::Input::get_mouse_button(0) && GameManager_Hyper::instance &&
           GameManager_Hyper::instance->toolCanWork;
}

// The patch under the tip need not be this one: another DrawLines with the same mytag is accepted
// too, provided its object and the tool match in TagAssigner.
bool DrawLines::hit_accepted() const {
    const engine::GameObject& other = hit.collider->game_object();
    auto* patch = other.get_component<DrawLines>();
    return patch && patch->mytag == mytag && Tool && TagAssigner::same(other, *Tool);
}

void DrawLines::after_pixel(bool erased) {
    if (!erased) return;
    if (Particle) Particle->play();
    checkForCompeletion();
}

void DrawLines::on_stroke_frame() {
    if (NailScrubbingMachine* m = machine()) m->AnimationWork(true);
}

void DrawLines::on_release() {
    if (NailScrubbingMachine* m = machine()) m->AnimationWork(false);
}

// With 20000 pixels and a margin of 500 the patch is done at 19500 erased. Without a machine on
// the tool IsDone stays false, and the test is repeated at the next erased pixel.
void DrawLines::checkForCompeletion() {
    if (IsDone || totalPixelCount - MargineThatCanLeft > ColoredPixle) return;
    if (NailScrubbingMachine* m = machine()) {
        m->CheckMyCount();
        ThisNailCompleted();
    }
}

// The effect is created without a parent, so it shows although the patch has just been switched
// off. The copy is activated explicitly in case the template is kept inactive.
void DrawLines::ThisNailCompleted() {
    IsDone = true;
    game_object().set_active(false);
    if (DonePartical)
        if (engine::GameObject* copy = game_object().engine().instantiate(
                *DonePartical, transform().position(), engine::Quaternion::identity()))
            copy->set_active(true);
}

void DrawLines::register_type() {
    engine::Registry::instance()
        .add<DrawLines>("DrawLines")
        .base<ErasableLayer>()
        .field("Particle", &DrawLines::Particle);
}

// Either condition is enough, so while toolCanWork is set the tip erases without a held button.
bool ApplyCream::works_now() const {
    engine::Ref<ToolsManager> tm = ToolsManager::Instance();
    return engine::Input::get_mouse_button(0) || (tm && tm->toolCanWork);
}

bool ApplyCream::hit_accepted() const {
    return Tool && TagAssigner::same(hit.collider->game_object(), *Tool);
}

// Runs for examined pixels as well as erased ones, so a layer already within its margin completes
// on its first accepted stroke.
void ApplyCream::checkForCompeletion() {
    if (totalPixelCount - MargineThatCanLeft <= ColoredPixle && !IsDone) ThisNailCompleted();
}

void ApplyCream::ThisNailCompleted() {
    IsDone = true;
    game_object().set_active(false);
    // Looks for the nearest active ancestor and stops there, whether or not it carries an
    // ApplyCream. Nested layers are thus enabled one at a time, from the inside out.
    for (engine::Transform* up = transform().parent(); up; up = up->parent()) {
        if (!up->game_object().active_in_hierarchy()) continue;
        if (auto* below = up->game_object().get_component<ApplyCream>()) below->set_enabled(true);
        break;
    }
    if (DonePartical)
        if (engine::GameObject* copy = game_object().engine().instantiate(
                *DonePartical, transform().position(), engine::Quaternion::identity()))
            copy->set_active(true);
    if (Tool)
        if (auto* m = Tool->get_component_in_parent<MoveMe>()) m->This_ToolWorkCompleted();
}

void ApplyCream::register_type() {
    engine::Registry::instance()
        .add<ApplyCream>("ApplyCream")
        .base<ErasableLayer>()
        .field("Particle", &ApplyCream::Particle)
        .field("UsePartials", &ApplyCream::UsePartials);
}

}  // namespace levelgames
