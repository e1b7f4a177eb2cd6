#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Mother_Module {

// A spot's hint: once its step has played, nothing lights it again (until a step that reuses the spot clears
// the mark).
class hintItem : public engine::Behaviour {
  public:
    bool isDone = false;

    static void register_type();
};

using HintList = std::vector<engine::Ref<engine::GameObject>>;

// The design of a tool's hint lists (`HintController` on every drag tool, the bandage strips'
// `hintControllerIMPROVISED` with five lists and log lines): the pictures of the listed spots that are not
// done switch on while the tool is in the hand and off when it is let go. Done spots are left alone.
class HintLists : public engine::Behaviour {
  public:
    void EnableHint(const HintList& hint) { set_all(hint, true); }
    void DisableHint(const HintList& hint) { set_all(hint, false); }

    static void register_type();

  protected:
    HintLists() = default;
    virtual void on_switched(int /*index*/, bool /*on*/) {}

  private:
    void set_all(const HintList& hint, bool on);
};

class HintController : public HintLists {
  public:
    using HintLists::DisableHint;
    using HintLists::EnableHint;
    HintList hints;
    HintList hints2;
    HintList hints3;

    static void register_type();
};

class hintControllerIMPROVISED : public HintLists {
  public:
    using HintLists::EnableHint;
    HintList hints;
    HintList hints2;
    HintList hints3;
    HintList hints4;
    HintList hints5;

    static void register_type();

  protected:
    void on_switched(int index, bool on) override;
};

// A spot's step has played: its picture goes off and its hint never lights again.
void mark_hint_done(engine::GameObject* hint);

}  // namespace Mother_Module
