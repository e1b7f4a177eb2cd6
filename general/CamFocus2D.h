#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Camera.h"

namespace GeneralHospital_Module {

// Eases the camera's position and zoom to a target; ResetCam returns it to its home values.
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
};

}  // namespace GeneralHospital_Module
