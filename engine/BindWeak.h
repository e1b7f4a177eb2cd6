#pragma once

#include <functional>
#include <utility>

#include "engine/Ref.h"

namespace engine {

// A callback for an outside service that may answer after its listener is gone: it calls `handler` on
// `target` while the target lives and does nothing once it is destroyed. `handler` is a member function, or
// a callable that takes the target first: bind_weak(this, &Ads::onLoaded), bind_weak(this, [](Ads& ads) {…}).
template <class T, class Handler>
auto bind_weak(T* target, Handler handler) {
    return [ref = Ref<T>(target), handler = std::move(handler)](auto&&... args) -> void {
        if (T* live = ref.get()) std::invoke(handler, *live, std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
