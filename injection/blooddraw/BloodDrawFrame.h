#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/tween/Ease.h"

namespace Injection_Module {

class SoundEffectPlay;

// What the blood-draw scenes and their final screen share: the objects they reach by name, the pulses, the
// hand-over to the next tool, and the music button and settings fan of their corner menu.
namespace blood_draw {

// Switches the image of an object (by name or itself) on or off; an object without one is skipped.
void show_image(engine::GameObject* o, bool on);
void show_image(std::string_view name, bool on);
void set_image_alpha(engine::GameObject* o, float alpha);
// The image of an object shows the sprite at that resource path; an object without one is skipped.
void show_sprite(engine::GameObject* o, const std::string& path);
// Every library tween and tween component of the object stops where it is.
void stop_tweens(engine::GameObject& o);
// "HandHint": its image (when `hide`) off and its position tween from a to b (and its duration when given).
void aim_hint(const engine::Vector2& a, const engine::Vector2& b, bool hide = true, float duration = 0);
// The image of "HandHint" on or off.
void show_hint(bool on);
// The box collider of an object on or off; removed with `remove`.
void set_box_collider(engine::GameObject* o, bool on);
void remove_box_collider(engine::GameObject* o);

// The short pulse of a tray icon: a new scale tween 1 → 1.2 for 0.1 s, back again, then removed. With a guard
// only one pulse runs at a time and those asked for meanwhile are dropped.
engine::Sequence pulse_once(engine::Ref<engine::GameObject> obj, bool* guard);
// The next tool's turn: a frame later it pulses without end; half a second later it can be dragged (its tag
// "Untagged") and shows in full colour.
engine::Sequence release_next(engine::Ref<engine::GameObject> obj, engine::EaseType ease);

// The corner menu of a blood-draw screen: "SettingButton" folds "HomeButton" and "SoundButton" out and back,
// "SoundButton" switches "BackgroundMusic" by the "Music" key (0 or missing: on).
class CornerMenu {
  public:
    // The music button's picture for the stored key.
    void show_music_state();
    void musicButton(SoundEffectPlay* effects);
    // `owner` receives the fan's end (its `settigAnimFinish`).
    void settingBtnClick(SoundEffectPlay* effects, engine::Behaviour& owner);
    void settigAnimFinish();
    bool closed() const { return settingClick; }

  private:
    bool settingClick = true;
};

}  // namespace blood_draw

// A blood-draw screen (each treatment scene's driver, the final screen): its effect player, its fade and its
// corner menu.
class BloodDrawScreen : public engine::Behaviour {
  public:
    // The full-screen fade: opened (cleared) when the scene starts, closed before the next scene.
    engine::Ref<engine::GameObject> FadeObj;

    void musicButton(engine::GameObject* image);
    void settingBtnClick();
    void settigAnimFinish();
    bool menuClosed() const { return menu.closed(); }

    static void register_type();

  protected:
    BloodDrawScreen() = default;
    // The effect player of "SoundEffects", the fade-in, the music button's picture.
    void start_frame();
    void buttonSound();

    engine::Ref<SoundEffectPlay> MSState;
    blood_draw::CornerMenu menu;
};

}  // namespace Injection_Module
