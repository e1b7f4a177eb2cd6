#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "heart/frame/SoundController.h"

namespace heart {

// The heart family's one sequencer design (check-up station, transplant, heart block, aorta valve): a tray
// of tool slots by number, one tool made active at a time with the hand hint travelling to its target, the
// tool sliding into its place with the enable particles and its pulse, a short pop of a touched object and
// the finish particles where a step ends.
class ToolSequencer : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> tools;
    std::vector<engine::Ref<engine::GameObject>> Drag_hintPointer;
    engine::Ref<engine::GameObject> Drag_Hint;
    engine::Ref<engine::GameObject> Drag_Hint_IntialPostion;
    engine::Ref<engine::ParticleSystem> FinishParticles;
    engine::Ref<engine::ParticleSystem> ToolEnableParticle;
    // The tool made active last.
    engine::Ref<engine::GameObject> tool;

    engine::Sequence Drager_hint(int i);
    engine::Sequence Pop(engine::GameObject* obj);

    static void register_type();

  protected:
    ToolSequencer(engine::Vector3 popGrow, float popHold) : popGrow_(popGrow), popHold_(popHold) {}

    engine::GameObject& slot(int n) const;
    // Slot `n` is drawn on top of the others, `active` wears `tag` (so it drags) and the hand hint for `n`
    // starts.
    void activate(int n, engine::GameObject& active, const std::string& tag);
    // The enable particles on the tool, its pulse on, opaque white; with the tool-begin sound when asked.
    void showReady(engine::GameObject& t, engine::GameObject& pulsing, bool sound);
    void playFinishParticles(engine::GameObject& parent, const engine::Vector3& local, bool sound);

    engine::Ref<SoundController> _sc;

  private:
    engine::Vector3 popGrow_;
    float popHold_;
};

}  // namespace heart
