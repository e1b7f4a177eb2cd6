#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "kit/KeepBank.h"

namespace kit {

// An on/off switch kept in the store and read at every call: on while its key holds 1, or, for a key whose 1
// means off ("Sound", "Music"), while it does not.
struct SoundSwitch {
    std::string key;
    bool oneMeansOff = false;

    bool on() const;
    void set(bool on) const;
};

// The one design of a hospital's sound bank. A variant derives from it, declares its sources as fields and
// its switches, and plays through the helpers below, which skip a source the scene left unset: a missing
// source never stops the step that plays it. The keep rule is `keep_bank` (the first persistent bank wins; a
// later copy switches it back on and goes), the variant's own where it keeps another.
//
// Screens that belong to no hospital reach the banks without naming them: a variant registers its live bank
// and the places (screen names) that switch it off or that it serves, and a screen asks for its place.
class SoundBank : public engine::Behaviour {
  public:
    using Source = engine::Ref<engine::AudioSource>;

    struct Variant {
        std::string name;
        std::function<SoundBank*()> live;
        std::vector<std::string> offIn;
        std::vector<std::string> serves;
    };

    // In its register_type; a second registration of the same name replaces the first.
    static void add_variant(Variant variant);
    // Every live bank whose variant lists `place` in `offIn` goes off, in the order the variants registered;
    // the banks switched off.
    static std::vector<engine::Ref<SoundBank>> switch_off_in(std::string_view place);
    // The live bank whose variant serves `place`, or null.
    static SoundBank* serving(std::string_view place);

  protected:
    void play(const Source& source) const;
    void stop(const Source& source) const;
    void pause(const Source& source) const;
    void play_if(bool gate, const Source& source) const;
    void play_or_stop(bool play, const Source& source) const;
    // Behind a gate that covers the stop too.
    void switch_if(bool gate, const Source& source, bool play) const;
    // A variant that reports a source the scene left unset.
    virtual void missing_source() const {}

  private:
    bool present(const Source& source) const;
    static std::vector<Variant>& variants();
};

}  // namespace kit
