/*
 * Fades one image out while another fades in, a step per trigger entry, and ends the tool's turn
 * when the first is clear. Awake takes both colours as working copies, on_target changes and
 * writes them back, and TissueBack then sends the tool home and enables the next one.
 */
#include "heart/transplant/HS_Tissue.h"

#include "engine/Reflection.h"
#include "heart/HeartTween.h"
#include "heart/checkup/SP_Bar.h"
#include "heart/transplant/HS_Tools.h"

namespace heart {

void HS_Tissue::Awake() {
    HS_Tool::Awake();
    blood_color = blood_img->color();
    tissue_color = bloodytissue_img->color();
    // Alpha starts at 0 before the image is enabled, so no stain flashes up.
    tissue_color.a = 0;
    bloodytissue_img->set_color(tissue_color);
    bloodytissue_img->set_enabled(true);
}

void HS_Tissue::show_hint() {
    hint->set_active(true);
    if (ProgressBar) ProgressBar->BringBar();
}

void HS_Tissue::ShowTrayPicture() {
    if (ProgressBar) {
        ProgressBar->ClearBar();
        ProgressBar->BarBack();
    }
    HS_Tool::ShowTrayPicture();
}

void HS_Tissue::on_target(engine::Collider2D& other) {
    tissue_collider = &other.game_object();
    if (!_sc->_cottonBudRubbingSound->is_playing()) _sc->PlayCottonBudrubbingSound();
    blood_color.a -= 0.05f;
    blood_img->set_color(blood_color);
    tissue_color.a += 0.05f;
    bloodytissue_img->set_color(tissue_color);
    if (ProgressBar) ProgressBar->_LoadBar(0.05f);
    // From alpha 1 this takes about twenty entries of 0.05; wiped keeps a further entry from
    // running the finish again.
    if (blood_color.a <= 0 && !wiped) {
        hint->set_active(false);
        wiped = true;
        lock();
        pop(game_object());
        finishParticles(*tissue_collider, {0, 0, -10});
        start_sequence("TissueBack");
    }
}

engine::Sequence HS_Tissue::TissueBack() {
    co_await engine::Wait{0.5f};
    heart::move_local(game_object(), home, 0.25f);
    // Timed to the 0.25 s glide, so the picture changes on arrival.
    invoke("ChangeImages", 0.25f);
    _manager->EnableTool(4);
    slideOut();
}

void HS_Tissue::register_type() {
    engine::Registry::instance()
        .add<HS_Tissue>("HS_Tissue")
        .base<HS_Tool>()
        .field("blood_img", &HS_Tissue::blood_img)
        .field("bloodytissue_img", &HS_Tissue::bloodytissue_img)
        .field("hint", &HS_Tissue::hint)
        .field("ProgressBar", &HS_Tissue::ProgressBar)
        .sequence("TissueBack", &HS_Tissue::TissueBack);
}

}  // namespace heart
