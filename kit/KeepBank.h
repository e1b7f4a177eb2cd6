#pragma once

#include "engine/KeepFirst.h"
#include "engine/Ref.h"

namespace kit {

// For a hospital's sound bank, in its Awake: the first bank of the run is kept across scene loads and a later
// copy goes, as with engine::keep_first. Other hospitals switch a kept bank's object off while they run; a
// copy that finds it so switches it back on before it goes, so that every scene of the bank's own hospital
// has its sounds whichever road led there. True for the bank kept.
template <class T>
bool keep_bank(engine::Ref<T>& slot, T& self) {
    if (slot && slot.get() != &self && !slot->game_object().active_self())
        slot->game_object().set_active(true);
    return engine::keep_first(slot, self, engine::Duplicate::DestroyObject);
}

}  // namespace kit
