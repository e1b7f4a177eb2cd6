#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"

namespace levelgames {

class MoveMe;

// What every foot-care tool's work component shares: it works only while its manager allows and only on
// marks of its own tag, vibrates on each success when asked to, leaves its done effect and reports the step
// done through the drag of its tool. The tools are its named variants.
class FootCareTool : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> DonePartical;
    bool UseVibration = false;

    static void register_type();

  protected:
    FootCareTool() = default;

    // The work flag this tool reads: the level manager's, or the simpler sequencer's for the clipper.
    virtual bool work_allowed() const;
    // The tool may work on `other` now.
    bool accepts(const engine::Collider2D& other) const;
    bool same_tag(const engine::GameObject& other) const;
    // The drag of this tool: the nearest at or above this component.
    virtual MoveMe* drag() const;
    void done_effect();
    void report_done();
    void buzz() const;
    // A copy of `effect` at `where`, no rotation.
    void spawn(const engine::Ref<engine::GameObject>& effect, const engine::Vector3& where);
    static void play(const engine::Ref<engine::AudioSource>& source);
    // A looping source is switched by enabling it, only when its state differs.
    static void switch_source(const engine::Ref<engine::AudioSource>& source, bool on);
};

}  // namespace levelgames
