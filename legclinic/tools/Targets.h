#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "legclinic/frame/SoundControllerScript.h"

namespace FootSurgery_Module {

// On a leg target: where a tool that stays on it is laid, and the target's hint mark.
class ToolDirtSupportScript : public engine::Behaviour {
  public:
    engine::Vector3 toolPositionOnThisDirt;
    float toolRotationOnThisDirt = 0;
    engine::Ref<engine::GameObject> thisHint;
    bool thisToolHasToStay = false;
    bool hasHint = false;

    // The tool last placed here.
    engine::GameObject* thisTool() const { return thisTool_.get(); }

    void SetToolPosition(engine::GameObject* tool);
    void DisableHint();
    void EnableHint();
    engine::Sequence SetPositionRoutine();

    static void register_type();

  private:
    engine::Ref<engine::GameObject> thisTool_;
};

// On a germ target: the germ fades with a splash and the creature crawling there stops.
class GermsKillController : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> GO_GermSplashImage;
    engine::Ref<engine::GameObject> GO_GermAnimationScript;
    std::string funtionToStopAnimation;

    void KillGerm();
    void Start() override;

    static void register_type();
};

// On a tool: the hand-over to the next tool of the chain.
class NextToolScript : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> nextTool;
    std::string nextMethodToCall;

    void EnableNextTool();

    static void register_type();
};

// What a tool leaves on a target (a plate, a screw, a bandage, blood): shown, with its sound, when the target
// has one. The plate, screw, bandage and splinter targets are named variants; their scene names for `has` and
// `thing` differ.
class RevealTarget : public engine::Behaviour {
  public:
    bool has = false;
    engine::Ref<engine::GameObject> thing;

  protected:
    explicit RevealTarget(std::optional<LegSound> sound) : sound_(sound) {}
    // True when something was shown.
    bool reveal();

  private:
    std::optional<LegSound> sound_;
};

class BonePlateSupportScript : public RevealTarget {
  public:
    BonePlateSupportScript() : RevealTarget(LegSound::BonePlate) {}
    void EnablePlate() { reveal(); }
    static void register_type();
};

class ScrewSupportScript : public RevealTarget {
  public:
    ScrewSupportScript() : RevealTarget(LegSound::Screw) {}
    void EnableScrew() { reveal(); }
    static void register_type();
};

class BandageToolSupportScript : public RevealTarget {
  public:
    engine::Ref<engine::Image> thisWound;

    BandageToolSupportScript() : RevealTarget(std::nullopt) {}
    void EnableBandage();
    void HealWound();
    static void register_type();
};

// A gel target: the gel fills over the cut, then both fade.
class GelToolSupportScript : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> thisGel;
    engine::Ref<engine::Image> thisCut;
    engine::Vector3 thisTubeEndingPosition;

    void ApplyGel(engine::GameObject* tube);
    engine::Sequence ApplyGelRoutine(engine::GameObject* tube);
    void HealCut();

    static void register_type();
};

class SoapToolSupportScript : public engine::Behaviour {
  public:
    engine::Ref<engine::ParticleSystem> soapParticles;
    void PlaySoapParticles();
    void StopSoapParticles();
    static void register_type();
};

// A splinter's place that bleeds once the tweezers pull it: it always has its blood to show.
class TweezerToolSupportScript : public RevealTarget {
  public:
    TweezerToolSupportScript() : RevealTarget(std::nullopt) { has = true; }
    void EnableBlood() { reveal(); }
    static void register_type();
};

// A displaced bone the clamp tweezers turn to its set angle.
class BoneSupportScript : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> thisTweezerHandle;
    float boneRotation = 0;
    float timeToTween = 1;
    engine::Vector3 thisTweezerHandlePosition;
    engine::Vector3 thisTweezerHandleRotation;

    void SetClampPosition();
    void SetBonePosition();

    static void register_type();
};

// Target helpers the tools share.
void fade_alpha(engine::GameObject& o, float alpha, float time);
void hint_off(engine::GameObject& target);

}  // namespace FootSurgery_Module
