#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "kit/DragTool.h"

namespace dentist {

class GameplayMainManager;

// The five loose teeth of slot 2: dragged from their tray into the socket, they hide there and the socket
// shows them seated; anywhere else they slide back.
class TeethAttachBack : public kit::DragTool {
  public:
    bool canMove = true;

    TeethAttachBack();
    void Awake() override;
    void ObjectBeginDrag() { BeginDrag(); }
    void ObjectDrag() { Drag(); }
    void ObjectPointerUp() { EndDrag(); }

    static void register_type();

  protected:
    bool may_pick_up() const override { return canMove; }
    bool may_follow() const override { return canMove; }
    bool may_let_go() const override { return canMove; }
    void on_pick_up() override { follow_pointer(); }
    void on_target(engine::Collider2D& socket) override;
};

// The socket in the jaw: the first touch of the teeth seats them, pops, sends the tray away and passes the
// turn.
class TeethAttach : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> tray;
    engine::Ref<GameplayMainManager> _gameplayMainManager;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Sequence PopE();

    static void register_type();
};

}  // namespace dentist
