#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"

namespace FootSurgery_Module {

class HintController;

// The tray of a surgery scene and the hand-over between tools. The tray's position tween slides it into
// view played forward and out played in reverse.
class ToolControllerScript : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> tray;

    // The tray goes out; 0.4 s later `previous` goes; 0.5 s after the start `next` comes with the tray back.
    void ToolChange(engine::GameObject& previous, engine::GameObject& next);
    // The same, but the tray stays out.
    void ToolChangeWithTrayStop(engine::GameObject& previous, engine::GameObject& next);
    void TrayAnimation();
    void TrayReverseAnimation();

    void Start() override;

    static void register_type();

  private:
    engine::Sequence handOver(engine::Ref<engine::GameObject> previous, engine::Ref<engine::GameObject> next,
                              bool trayBack);
};

// The surgery scene's manager: the banner at its start (and a black backdrop, when the scene sets one, faded
// out over 1 s) and the finish sparkle after each step.
class GameManager : public engine::Behaviour {
  public:
    engine::Ref<engine::ParticleSystem> finishParticles;
    engine::Ref<engine::GameObject> Canvas;
    engine::Ref<engine::Image> blackBg;

    // At `parent`, drawn in front of it: placed there, then kept under the canvas at scale 1.
    void EnableParticle(engine::GameObject& parent);
    // Where it is, in front.
    void EnableParticle();
    // At a point of the canvas.
    void EnableParticle(const engine::Vector3& givenPos);
    // At an offset from `parent`.
    void EnableParticle(const engine::Vector3& givenPos, engine::GameObject& parent);

    void Start() override;

    static void register_type();

  private:
    void underCanvas();
};

// Shows and hides the foot tools' hint images.
class HintController : public engine::Behaviour {
  public:
    void HintEnable(engine::Image& hint);
    void HintDisable(engine::Image& hint);
    void HintEnable(const std::vector<engine::Ref<engine::Image>>& hints);
    void HintDisable(const std::vector<engine::Ref<engine::Image>>& hints);
    // For every hint whose object is active: its drawing on (or off); the object stays as it is.
    void HintImageEnable(const std::vector<engine::Ref<engine::Image>>& hints);
    void HintImageDisable(const std::vector<engine::Ref<engine::Image>>& hints);

    static void register_type();
};

// The tap that zooms onto the wound, once per scene, and brings the tray back 1.5 s later.
class ZoomScreenScript : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> zoomScreen;
    engine::Ref<engine::Image> blackImage;
    engine::Ref<ToolControllerScript> toolController;
    engine::Ref<HintController> hintController;
    engine::Ref<engine::Image> hint;

    void OnClick();
    engine::Sequence TrayBack();

    static void register_type();

  private:
    bool clickEnable = false;
};

}  // namespace FootSurgery_Module
