#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Image.h"

struct SDL_Window;
union SDL_Event;

namespace engine {
class Engine;
class InputSystem;
}  // namespace engine

namespace app {

// The SDL2 window a child plays in: the game's screen letterboxed into a resizable window, the mouse or a
// finger as the pointer, Escape (or a device's back button) as the back key.
class Window {
  public:
    // A window of the screen's size; null, with SDL's reason in `error`, when there is no display.
    static std::unique_ptr<Window> open(const std::string& title, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Hands the window's events to the engine (input, focus and pause); false once the window was closed.
    bool poll(engine::Engine& engine);
    // The last poll found an event (input, or the window's own).
    bool had_events() const { return had_events_; }
    // Sleeps until an event comes or `seconds` pass; the event stays for the next poll.
    void wait(double seconds);
    // Keeps the window drawn and answering without handing anything to the game (a scripted run shows
    // itself here); false once the window was closed.
    bool pump();
    // Shows a frame of the game's screen, scaled to fit the window with bars around it. A frame like the last
    // one shown is not drawn again unless the window asked for it (resized, uncovered): then false. A caller
    // that knows the frame is the last one again says so (`same`), which spares comparing it.
    bool present(const engine::render::Image& frame, bool same = false);

  private:
    explicit Window(SDL_Window* window);
    void handle(const SDL_Event& e, engine::Engine& engine, engine::InputSystem& input);
    // What the window itself takes from an event, for the game or not: closing, its size, a redraw.
    void track(const SDL_Event& e);
    void point(engine::InputSystem& input, const engine::Vector2& p);
    void press(engine::InputSystem& input, bool down);
    // A window point (pixels, y down) as a screen point of the game (y up).
    engine::Vector2 to_screen(float x, float y) const;
    // Where the game's screen sits in the window.
    void update_viewport();

    SDL_Window* window_ = nullptr;
    int frame_w_ = 0, frame_h_ = 0;
    uint64_t shown_ = 0;  // the fingerprint of the last frame drawn
    bool redraw_ = true;
    bool tilt_left_ = false, tilt_right_ = false;
    float view_x_ = 0, view_y_ = 0, view_w_ = 1, view_h_ = 1;
    engine::Vector2 last_pointer_;
    bool pressed_ = false;
    bool open_ = true;
    bool had_events_ = false;
    bool minimized_ = false;
    bool focused_ = true;
};

}  // namespace app
