#include "general/GeneralRegistry.h"

#include "engine/Reflection.h"
#include "general/CamFocus2D.h"
#include "general/GeneralHospitalEyeBlinkCanvas.h"
#include "general/SelectionManager.h"

namespace game {

void register_general() {
    using engine::Registry;
    using GeneralHospital_Module::CamFocus2D;
    using GeneralHospital_Module::EyeBlinkCanvas;
    Registry::instance()
        .add<EyeBlinkCanvas>("GeneralHospital_Module.EyeBlinkCanvas")
        .base<kit::EyeBlinker>()
        .field("parentImg", &EyeBlinkCanvas::parentImg);
    Registry::instance()
        .add<CamFocus2D>("GeneralHospital_Module.CamFocus2D")
        .field("cam", &CamFocus2D::cam)
        .field("camPosition", &CamFocus2D::camPosition)
        .field("camOrthoSize", &CamFocus2D::camOrthoSize)
        .field("speed", &CamFocus2D::speed)
        .method("ResetCam", &CamFocus2D::ResetCam);
    GeneralHospital_Module::SelectionManager::register_type();
}

}  // namespace game
