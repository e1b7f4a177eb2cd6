#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace eye {

class SoundController_Eye;

// A patient's face as a looping flip-book of numbered frames ("<imagesLocation><n>"): it steps from its
// first frame to its last, holds the last, steps back, and again, for as long as the face is shown. Showing
// the face again starts from the first frame.
class FaceFlipBook : public engine::Behaviour {
  public:
    std::string imagesLocation;
    int spriteNumber = 0;
    bool isFirstTime = true;
    engine::Ref<engine::Image> imgOfChracter;
    // The frame loaded last.
    engine::Sprite frame;
    engine::Ref<SoundController_Eye> _soundController;

    void Start() override;
    void OnEnable() override;
    engine::Sequence Animate();

    static void register_type();

  protected:
    FaceFlipBook(int first, int last, float step, float hold)
        : first_(first), last_(last), step_(step), hold_(hold) {}

  private:
    void show(int n);

    int first_;
    int last_;
    float step_;
    float hold_;
};

// Frames 1 to 6, a tenth of a second each, frame 6 held 2 s.
class CharacterHappy : public FaceFlipBook {
  public:
    CharacterHappy() : FaceFlipBook(1, 6, 0.1f, 2) {}
};

class CharacterSad : public FaceFlipBook {
  public:
    CharacterSad() : FaceFlipBook(1, 6, 0.1f, 2) {}
};

// Frames 3 down to 1, 0.08 s each, frame 1 held 2 s.
class CharacterNormal : public FaceFlipBook {
  public:
    CharacterNormal() : FaceFlipBook(3, 1, 0.08f, 2) {}
};

}  // namespace eye
