/*
 * Types a story into a text field one letter at a time and ends by starting the board's position
 * tween. Awake closes the board without that tween, and PlayText runs the timed typing. GoOutNow
 * and Complete share Close and differ in whether the board moves out.
 */
#include "kit/TypeWriter.h"

#include "engine/tween/TweenPosition.h"

namespace kit {

namespace {

engine::Ref<engine::TweenPosition> board_tween(engine::Ref<engine::GameObject>& board) {
    return board->get_component<engine::TweenPosition>();
}

// Letters of a UTF-8 text, so that no letter is ever shown half written.
std::vector<std::string> letters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        size_t n = 1;
        // Bytes of the form 10xxxxxx continue a letter, so the two bytes C3 A9 stay together as
        // one entry.
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80)
            ++n;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace

void TypeWriter::Awake() {
    GoOutNow();
}

void TypeWriter::GoOutNow() {
    Close(false);
}
void TypeWriter::Complete() {
    Close(true);
}

void TypeWriter::Close(bool boardMovesOut) {
    writingSound->stop();
    board_tween(storyBoard)->set_enabled(boardMovesOut);
    storyPanel->raycast_target = false;
    storyPanel->game_object().set_active(false);
    IsCompleted = true;
}

engine::Sequence TypeWriter::PlayText() {
    co_await engine::Wait{1.3f};
    writingSound->play();
    std::vector<std::string> text = letters(story);
    for (const std::string& letter : text) {
        textField->text += letter;
        ++charCount;
        // The board starts leaving with the last letter, about 0.52 s before boardGoingSound
        // plays.
        if (charCount == static_cast<int>(text.size())) {
            writingSound->stop();
            board_tween(storyBoard)->set_enabled(true);
            storyPanel->raycast_target = false;
            IsCompleted = true;
        }
        co_await engine::Wait{0.02f};
    }
    co_await engine::Wait{0.5f};
    boardGoingSound->play();
}

}  // namespace kit
