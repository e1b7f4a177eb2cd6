#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"
#include "engine/System.h"
#include "engine/tween/Tween.h"

namespace engine {

class Tweener;

// Advances the library's tweens and the tween components in step 3 of the frame. A tween pauses while its
// object is inactive and ends silently when its object is destroyed.
class TweenSystem : public System {
  public:
    // The engine's tween system, added on first use.
    static TweenSystem& of(Engine& engine);

    void on_animate(Engine& engine) override;
    void on_object_destroyed(Engine& engine, GameObject& object) override;

    Tween& add(std::unique_ptr<Tween> tween);
    // Ends the other running tweens of the same kind on the object, or `tween` itself when one of them has
    // exactly its parameters (a tween started again every frame keeps running instead of restarting).
    void resolve_conflicts(Tween& tween);

    // Ends tweens (begun or still waiting) without callbacks. `type` is a prefix of "moveto", "punchscale",
    // ...
    void stop_all();
    void stop(const GameObject& object, std::string_view type = {});
    void stop_by_name(std::string_view name, const GameObject* object = nullptr);
    int count() const;
    int count(const GameObject& object, std::string_view type = {}) const;
    // A tween or tween component will change something in a coming frame (waiting out its delay counts; a
    // tween on an inactive object does not).
    bool animating() const;

    void add_tweener(Tweener& tweener);
    void remove_tweener(Tweener& tweener);

  private:
    struct Slot {
        Ref<Tweener> tweener;
        int registration = 0;
    };
    const std::vector<Tween*>* tweens_of(const GameObject& object) const;
    void compact();

    std::vector<std::unique_ptr<Tween>> tweens_;
    std::unordered_map<const GameObject*, std::vector<Tween*>> by_object_;
    std::vector<Slot> tweeners_;
    int next_registration_ = 1;
    bool dirty_ = false;
};

}  // namespace engine
