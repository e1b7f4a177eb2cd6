/*
 * Eases an orthographic camera towards a target position and zoom. SetCamValues stores the target
 * and raises changingCam; Update then works each frame until both values equal the target, and
 * lowers the flag.
 */
#include "kit/CamFocus2D.h"

#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace kit {

void CamFocus2D::Start() {
    camTransform = &cam->transform();
}

void CamFocus2D::Update() {
    if (!changingCam) return;
    // Each frame covers a share of the remaining distance, so the move slows as it nears the
    // target: with speed 2 and a frame of 0.02 seconds the share is 0.04, and 10 units shrink to
    // 9.6.
    float t = engine::mathf::clamp01(engine::Time::delta_time() * speed);
    engine::Vector3 local = camTransform->local_position();
    camTransform->set_local_position(local + (camTargetPosition - local) * t);
    cam->orthographic_size =
        engine::mathf::lerp(cam->orthographic_size, camTargetOrthoSize, engine::Time::delta_time() * speed);
    changingCam =
        camTransform->local_position() != camTargetPosition || cam->orthographic_size != camTargetOrthoSize;
}

void CamFocus2D::SetCamValues(engine::Vector3 position, float orthoSize) {
    // The z passed in is ignored, so callers, ResetCam included, choose only x and y.
    camTargetPosition = {position.x, position.y, cam->transform().position().z};
    camTargetOrthoSize = orthoSize;
    changingCam = true;
}

void CamFocus2D::ResetCam() {
    SetCamValues(camPosition, camOrthoSize);
}

void CamFocus2D::register_type() {
    engine::Registry::instance()
        .add<CamFocus2D>("GeneralHospital_Module.CamFocus2D")
        .field("cam", &CamFocus2D::cam)
        .field("camPosition", &CamFocus2D::camPosition)
        // Beyond the reference camera's 5 the view shows what lies off the screen.
        .field("camOrthoSize", &CamFocus2D::camOrthoSize)
        .range(1, 5)
        .field("speed", &CamFocus2D::speed)
        .method("ResetCam", &CamFocus2D::ResetCam);
}

}  // namespace kit
