/*
 * Plays a two-part dialogue as a chain of timed sequences. Start hands both lines to their
 * speakers and runs CharacterSpeak, which types the patient's text and then starts NurseSpeak;
 * that one types the answer and brings in the done button. DoneClick runs the last sequence, which
 * fades the overlay and switches its object off.
 */
#include "general/frame/CharactersNarration.h"

#include "engine/Reflection.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"

namespace GeneralHospital_Module {

// Splits the text by the length each lead byte announces, so a character's bytes arrive together.
// For "a", "é" and an emoji, 7 bytes in all, the lengths are 1, 2 and 4 and the steps are four:
// "a", "é", an empty one and the emoji. A byte that is no valid lead counts as a step of its own.
std::vector<std::string> CharactersNarration::typing_steps(const std::string& utf8) {
    std::vector<std::string> steps;
    size_t i = 0;
    while (i < utf8.size()) {
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        size_t n = lead < 0x80           ? 1
                   : (lead >> 5) == 0x6  ? 2
                   : (lead >> 4) == 0xE  ? 3
                   : (lead >> 3) == 0x1E ? 4
                                         : 1;
        // Text cut off inside a character ends with a shorter last step made of the bytes that
        // remain.
        if (i + n > utf8.size()) n = utf8.size() - i;
        // A letter beyond the basic plane was two units long: its first half shows nothing yet.
        if (n == 4) steps.emplace_back();
        steps.push_back(utf8.substr(i, n));
        i += n;
    }
    return steps;
}

void CharactersNarration::Start() {
    char1->set_active(true);
    patientLine_.set(characterDialogue);
    nurseLine_.set(nurseDialogue, "en+f3");
    start_sequence(CharacterSpeak());
}

engine::Sequence CharactersNarration::CharacterSpeak() {
    co_await engine::Wait{1.5f};
    patientLine_.say();
    // Each step costs 0.1 s, empty ones too, so 20 steps take about 2 s. The letters are appended
    // to whatever the text field already holds.
    for (const std::string& letter : typing_steps(characterDialogue)) {
        charText->text += letter;
        co_await engine::Wait{0.1f};
    }
    bottomBar->play_forward();
    nurse->play_forward();
    co_await engine::Wait{1};
    // The nurse's sequence starts only after the slide has had its 1 s, and this one ends here.
    start_sequence(NurseSpeak());
}

engine::Sequence CharactersNarration::NurseSpeak() {
    nurseLine_.say();
    for (const std::string& letter : typing_steps(nurseDialogue)) {
        nurseText->text += letter;
        co_await engine::Wait{0.1f};
    }
    if (auto* animator = nurse->get_component<engine::Animator>()) animator->set_enabled(false);
    co_await engine::Wait{1};
    done->play_forward();
    trans->set_active(true);
}

void CharactersNarration::DoneClick() {
    start_sequence(TransBgAlpha());
}

// Ten steps of 0.1 take a full alpha of 1 down to about 0 in roughly 1 s. Without a CanvasGroup
// nothing fades, but the object is still switched off after the same time.
engine::Sequence CharactersNarration::TransBgAlpha() {
    auto* group = get_component<engine::CanvasGroup>();
    for (int i = 0; i < 10; ++i) {
        if (group) group->alpha -= 0.1f;
        co_await engine::Wait{0.1f};
    }
    game_object().set_active(false);
}

void CharactersNarration::register_type() {
    engine::Registry::instance()
        .add<CharactersNarration>("GeneralHospital_Module.CharactersNarration")
        .field("characterDialogue", &CharactersNarration::characterDialogue)
        .field("nurseDialogue", &CharactersNarration::nurseDialogue)
        .field("char1", &CharactersNarration::char1)
        .field("charText", &CharactersNarration::charText)
        .field("nurseText", &CharactersNarration::nurseText)
        .field("bottomBar", &CharactersNarration::bottomBar)
        .field("nurse", &CharactersNarration::nurse)
        .field("done", &CharactersNarration::done)
        .field("trans", &CharactersNarration::trans)
        .method("DoneClick", &CharactersNarration::DoneClick)
        .sequence("CharacterSpeak", &CharactersNarration::CharacterSpeak)
        .sequence("NurseSpeak", &CharactersNarration::NurseSpeak)
        .sequence("TransBgAlpha", &CharactersNarration::TransBgAlpha);
}

}  // namespace GeneralHospital_Module
