#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "general/frame/LevelEnd.h"

// The ointment tube and the stitches, each one design for the levels that use it; a row holds a level's
// numbers.
namespace GeneralHospital_Module {

struct TubeRow {
    const char* member;
    bool byTag;  // the lip's tube knows its target by the tag "Tube"
    int hint;
    engine::Vector3 at;  // where it squeezes
    float moveTime;
    float firstWait;    // before the squeeze (0: squeezed at once)
    float squeezeTime;  // squeezed, before the paste comes out
    engine::Vector3 pasteScale;
    float pasteTime;
    engine::EaseType pasteEase;
    float holdTime;  // the paste shows, before it fades
    float fadeTime;
    engine::Vector3 restScale;
    engine::Vector3 rest;
    float restTime;

    static const TubeRow& of(const std::string& member);
};

class TubeStep : public Step {
  public:
    // The tube's pictures: at rest, squeezed.
    std::vector<engine::Sprite> tube;
    engine::Ref<engine::Image> tubePaste;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Sequence TubeAnim(engine::Ref<engine::GameObject> cut);

  protected:
    explicit TubeStep(const char* member) : row_(TubeRow::of(member)) {}
    virtual void after_tube() = 0;
    const TubeRow& row_;
};

class KneeTubeCollision : public TubeStep {
  public:
    KneeTubeCollision() : TubeStep("KneeTubeCollision") {}

  protected:
    void after_tube() override { manager().ActiveKneeStitch(); }
};
class EarTubeCollision : public TubeStep {
  public:
    EarTubeCollision() : TubeStep("EarTubeCollision") {}

  protected:
    void after_tube() override { manager().ActiveEarSpray(); }
};
class LipTubeCollision : public TubeStep {
  public:
    LipTubeCollision() : TubeStep("LipTubeCollision") {}

  protected:
    void after_tube() override { manager().ActiveKneeStitch(); }
};

struct StitchRow {
    const char* member;
    int stitches;
    bool spritesOnCut;  // the knee's cut takes a picture per stitch; the others switch stitch images on
    bool cutBoxOff;
    int hint;
    float restScale;
    engine::Vector3 rest;
    float restTime;

    static const StitchRow& of(const std::string& member);
};

class StitchStep : public LastStep {
  public:
    std::vector<engine::Ref<engine::Image>> stitches;  // images switched on one by one
    std::vector<engine::Sprite> stitchSprites;         // or the cut's pictures, one more stitch each
    engine::Ref<engine::Image> cut;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    int stitched() const { return stitchNo; }

  protected:
    explicit StitchStep(const char* member) : row_(StitchRow::of(member)) {}
    virtual void after_stitches(engine::GameObject& cut) = 0;
    const StitchRow& row_;

  private:
    int stitchNo = 0;
    bool done_ = false;
};

class KneeNeedleCollsion : public StitchStep {
  public:
    KneeNeedleCollsion() : StitchStep("KneeNeedleCollsion") {}

  protected:
    void after_stitches(engine::GameObject&) override { manager().ActiveKneeBandage(); }
};
class EarNeedleCollision : public StitchStep {
  public:
    EarNeedleCollision() : StitchStep("EarNeedleCollision") {}

  protected:
    void after_stitches(engine::GameObject&) override { manager().ActiveEarIce(); }
};
// The lip's last step: its third stitch ends the level.
class LipNeedleCollision : public StitchStep {
  public:
    LipNeedleCollision() : StitchStep("LipNeedleCollision") {}

  protected:
    void after_stitches(engine::GameObject& cut) override;
};

void register_families();

}  // namespace GeneralHospital_Module
