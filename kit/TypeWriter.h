#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kit {

// A story board that types its text letter by letter and then moves off the screen.
class TypeWriter : public engine::Behaviour {
  public:
    engine::Ref<engine::AudioSource> writingSound;
    engine::Ref<engine::AudioSource> boardGoingSound;
    engine::Ref<engine::GameObject> storyBoard;
    engine::Ref<engine::Image> storyPanel;
    bool IsCompleted = false;
    std::vector<std::string> stories;

    void Awake() override;

    void GoOutNow();
    void Complete();
    engine::Sequence PlayText();

    // Scene data names the text element and the story that PlayText types; the game itself sets neither.
    engine::Ref<engine::Text> textField;
    std::string story;

  private:
    void Close(bool boardMovesOut);
    int charCount = 0;
};

}  // namespace kit
