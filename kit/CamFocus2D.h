#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Camera.h"

namespace kit {

// Eases the camera's position and zoom to a target, a `speed`-th of a second's share of the way each frame;
// ResetCam returns it to its home values. The general hospital uses it as it is, the injection levels through
// a variant of their own; scenes name it "GeneralHospital_Module.CamFocus2D".
class CamFocus2D : public engine::Behaviour {
  public:
    engine::Ref<engine::Camera> cam;
    engine::Vector3 camPosition;
    float camOrthoSize = 5;
    engine::Ref<engine::Transform> camTransform;
    bool changingCam = false;
    engine::Vector3 camTargetPosition;
    float camTargetOrthoSize = 0;
    float speed = 0;

    void Start() override;
    void Update() override;

    void SetCamValues(engine::Vector3 position, float orthoSize);
    void ResetCam();

    static void register_type();
};

}  // namespace kit
