#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "heart/frame/SoundController.h"

namespace heart {

class HS_Jhilri;
class HS_Handtray;
class HS_Strecher;
class HS_Tools;

// The membrane remover's in-place picture: a tap pulls the organ under it away (or puts it back), sends the
// tool home and, once both sides of a turn are done, opens the next turn and goes on with the operation.
class HS_JhilriAnimation : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> tray_jhilri;
    engine::Ref<engine::GameObject> jhilri_left;
    engine::Ref<engine::GameObject> jhilri_right;
    engine::Ref<engine::GameObject> lung_left;
    engine::Ref<engine::GameObject> lung_right;
    engine::Ref<engine::GameObject> jhilri_coll;
    engine::Ref<engine::GameObject> lung_coll;
    engine::Ref<engine::GameObject> lungback_coll;
    engine::Ref<engine::GameObject> jhilriback_coll;
    bool jhilri_l = false, jhilri_r = false, lung_l = false, lung_r = false;
    bool lungback_l = false, lungback_r = false, jhilriback_l = false, jhilriback_r = false;

    void Start() override;
    void JhilriClick();
    void CheckRemoveJhilri();
    void CheckRemoveLungs();
    void CheckLungsBack();
    void CheckJhilriBack();
    engine::Sequence NextTool(int no);

    static void register_type();

  private:
    // The turn is over: the tool rests and slides out 1.4 s later.
    void endTurn();

    engine::Ref<engine::GameObject> parent;
    engine::Ref<HS_Jhilri> _jhilriScript;
    engine::Ref<HS_Handtray> _tray;
    engine::Ref<HS_Strecher> _strecher;
    engine::Ref<HS_Tools> _manager;
    engine::Ref<SoundController> _sc;
    bool levelEnding = false;
};

}  // namespace heart
