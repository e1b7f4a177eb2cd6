#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Image.h"
#include "heart/frame/SoundController.h"

namespace heart {

class HS_Handtray;
class HS_Tools;
class HS_Pipes;

// The heart-lung machine of the full transplant and its four pipes (the machine and every pipe carry one,
// with the same settings): it slides in, offers the pipes one by one to their places in the chest, beats
// once the fourth is connected, and after the donor heart is in lets the child tap the pipes away, then
// leaves and hands over to tool 9.
class HS_HeartMachine : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> machine_img;
    std::vector<engine::Sprite> machineSprites;
    engine::Ref<engine::TweenPosition> tween;
    std::vector<engine::Ref<engine::GameObject>> pipes;
    std::vector<engine::Ref<engine::GameObject>> pipe_hints;
    std::vector<engine::Ref<engine::GameObject>> Drag_hintPointer;
    engine::Ref<engine::GameObject> Drag_Hint;
    engine::Ref<engine::GameObject> Drag_Hint_IntialPostion;
    bool isConnected = false;

    void Start() override;
    engine::Sequence BringMachine(float delay);
    engine::Sequence MachineBack(float delay);
    void BringPipe(int pipe_no);
    engine::Sequence Drager_hint(int i);
    void PipeBeginDrag();
    void PipeDrag(engine::GameObject* pipe);
    void PipeClick(engine::GameObject* pipe);
    void ChangePipeTags();
    void heartbeat_start();
    engine::Sequence heartbeat();
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void register_type();

  private:
    engine::GameObject& pipe(int k) const;

    engine::Ref<HS_Handtray> _tray;
    engine::Ref<HS_Tools> _manager;
    engine::Ref<HS_Pipes> _pipe;
    engine::Ref<SoundController> _sc;
};

}  // namespace heart
