#pragma once

#include <string>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/Sequence.h"
#include "engine/Time.h"
#include "frame/PopupTweens.h"
#include "kit/RunState.h"
#include "services/DateChecker.h"
#include "services/Tavrisk.h"

namespace frame {

// The exit popup the app and the mother module share: it asks whether to leave the app and freezes the game
// while it is open, unless a scene is loading or has only just started. Each variant keeps its own popup and
// flags (the app's and the module's popups are gated apart), says what opens it, and may hold the No button
// (`may_close`).
template <class Variant>
class ExitPopup : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> exitPopupParent;
    engine::Ref<engine::GameObject> popup;
    engine::Ref<engine::GameObject> exitButtonGO;
    bool isMainMenu = false;
    float exitDelay = 3;

    // The variant's part of the run (kit/RunState.h).
    struct RunValues {
        engine::Ref<Variant> exit;
        bool stopAtLoading = true;
        bool stopExitPopUp = false;
    };
    // The popup created last.
    inline static engine::Ref<Variant>& exit = kit::RunState::of<RunValues>().exit;
    // A scene is loading or started less than exitDelay ago: opening the popup leaves the time scale alone.
    // Starts true, so the first scene's popup waits exitDelay too.
    inline static bool& stopAtLoading = kit::RunState::of<RunValues>().stopAtLoading;
    // A pause popup holds the game frozen: closing this popup must not restart game time.
    inline static bool& stopExitPopUp = kit::RunState::of<RunValues>().stopExitPopUp;

    void Awake() override { exit = static_cast<Variant*>(this); }

    void Start() override {
        if (exitButtonGO) exitButtonGO->set_active(isMainMenu);
        start_sequence("EnableExitClick");
    }

    engine::Sequence EnableExitClick() {
        engine::log_info(stopAtLoading ? "True" : "False");
        co_await engine::Wait{exitDelay};
        stopAtLoading = false;
        engine::log_info(std::string("After ") + (stopAtLoading ? "True" : "False"));
    }

    void ExitClicked() {
        // A No just before may still have its hide pending: it would hide this popup and leave play frozen.
        cancel_invoke("ExitPopupCloseDelay");
        stop_sequence("wait5sec");
        engine::Ref<services::DateChecker> gate = services::DateChecker::Instance();
        if (gate && gate->isAhead)
            if (engine::Ref<services::Tavrisk> ads = services::Tavrisk::Instance())
                ads->ShowInterestitial("Gameplay");
        transform().set_as_last_sibling();
        exitPopupParent->set_active(true);
        scale_panel(*popup, 1, 0.2f);
        if (!stopAtLoading) start_sequence("AnimStopE", 0.0f);
    }

    engine::Sequence AnimStopE(float timeScale) {
        co_await engine::Wait{0};
        engine::Time::set_time_scale(timeScale);
        engine::log_info(std::string(Variant::kLogName) + ": time scale " +
                         std::to_string(static_cast<int>(timeScale)));
    }

    void YesClick() { engine::Application::quit(); }

    void NoClick() {
        if (!static_cast<const Variant&>(*this).may_close()) return;
        scale_panel(*popup, 0, 0.2f);
        if (stopExitPopUp) {
            start_sequence("wait5sec");
            return;
        }
        engine::Time::set_time_scale(1);
        invoke("ExitPopupCloseDelay", 0.21f);
    }

    engine::Sequence wait5sec() {
        co_await engine::WaitRealtime{0.5f};
        exitPopupParent->set_active(false);
    }

    void ExitPopupCloseDelay() { exitPopupParent->set_active(false); }

    void StopIEnum() {
        stop_sequence("AnimStopE");
        stop_sequence("EnableExitClick");
        stopAtLoading = true;
    }

  protected:
    bool may_close() const { return true; }

    // Registers the variant under `name` with the popup's fields, buttons and sequences; returns the builder
    // for the variant's own members.
    static engine::Registry::Builder<Variant> register_popup(const std::string& name) {
        using GO = engine::Ref<engine::GameObject>;
        using V = Variant;
        auto b = engine::Registry::instance().add<V>(name);
        b.field("exitPopupParent", static_cast<GO V::*>(&ExitPopup::exitPopupParent))
            .field("popup", static_cast<GO V::*>(&ExitPopup::popup))
            .field("exitButtonGO", static_cast<GO V::*>(&ExitPopup::exitButtonGO))
            .field("isMainMenu", static_cast<bool V::*>(&ExitPopup::isMainMenu))
            .field("exitDelay", static_cast<float V::*>(&ExitPopup::exitDelay))
            .method("ExitClicked", static_cast<void (V::*)()>(&ExitPopup::ExitClicked))
            .method("YesClick", static_cast<void (V::*)()>(&ExitPopup::YesClick))
            .method("NoClick", static_cast<void (V::*)()>(&ExitPopup::NoClick))
            .method("StopIEnum", static_cast<void (V::*)()>(&ExitPopup::StopIEnum))
            .method("ExitPopupCloseDelay", static_cast<void (V::*)()>(&ExitPopup::ExitPopupCloseDelay))
            .sequence("EnableExitClick", static_cast<engine::Sequence (V::*)()>(&ExitPopup::EnableExitClick))
            .sequence("AnimStopE", static_cast<engine::Sequence (V::*)(float)>(&ExitPopup::AnimStopE))
            .sequence("wait5sec", static_cast<engine::Sequence (V::*)()>(&ExitPopup::wait5sec));
        return b;
    }
};

}  // namespace frame
