/*
 * Turns SDL events into the engine's pointer, keys, tilt, focus and pause, and copies finished
 * frames onto the window's surface. poll and pump drain the same SDL queue: poll goes through
 * handle, which passes quit and window events on to track, while pump calls track alone, so input
 * it meets is dropped. Pointer mapping and drawing both use the letterbox rectangle set by
 * update_viewport, which has to run again whenever the window or the frame changes size. track and
 * present share redraw_, which forces a draw even of an unchanged frame.
 */
#include "app/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"

namespace app {

using engine::Key;

namespace {

// Letters and digits are mapped by their offset, so Key::A to Key::Z and Key::Alpha0 to
// Key::Alpha9 must stay consecutive: SDLK_c is Key::A + 2. For nullopt, handle sets no key.
std::optional<Key> key_of(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftControl;
        case SDLK_RCTRL:
            return Key::RightControl;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        case SDLK_UP:
            return Key::UpArrow;
        case SDLK_DOWN:
            return Key::DownArrow;
        case SDLK_LEFT:
            return Key::LeftArrow;
        case SDLK_RIGHT:
            return Key::RightArrow;
        default:
            return std::nullopt;
    }
}

}  // namespace

// SDL counts the inits of a subsystem, so each failure after the first gives its count back here:
// no Window exists yet whose destructor would.
std::unique_ptr<Window> Window::open(const std::string& title, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Without a display SDL falls back to drivers that show nothing; only take them when asked for by name.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        error = "SDL found only its \"" + driver + "\" video driver";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The painter draws the frame on the CPU; the window only shows and scales it, onto its own surface,
    // without loading a GL stack that would take more memory than the whole game.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A touch should not also arrive as a mouse click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     engine::Screen::width(), engine::Screen::height(),
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    if (!SDL_GetWindowSurface(w)) {
        // Copied before the clean-up, whose SDL calls may replace the message.
        error = SDL_GetError();
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<Window>(new Window(w));
}

// Takes over both the window and the video subsystem's count from open; the destructor gives them
// back.
Window::Window(SDL_Window* window) : window_(window) {
    update_viewport();
}

Window::~Window() {
    // The window goes first, as quitting the subsystem may shut down the driver it belongs to.
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The smaller ratio keeps the whole screen visible, and the space left over is halved into bars. A
// 400 by 800 screen in a 1000 by 800 window has k = min(2.5, 1) = 1, so it sits at x = 300, y = 0.
void Window::update_viewport() {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    float gw = static_cast<float>(engine::Screen::width()), gh = static_cast<float>(engine::Screen::height());
    float k = std::min(static_cast<float>(ww) / gw, static_cast<float>(wh) / gh);
    // A window of size 0 would give k = 0, and to_screen divides by view_w_ and view_h_.
    if (!(k > 0)) k = 1;
    view_w_ = gw * k;
    view_h_ = gh * k;
    view_x_ = (static_cast<float>(ww) - view_w_) * 0.5f;
    view_y_ = (static_cast<float>(wh) - view_h_) * 0.5f;
}

// Points on the bars are clamped to the nearest edge of the screen. With a 400 by 800 screen shown
// unscaled at view_x_ = 300, view_y_ = 0, the window point (500, 200) gives sx = 200 and sy = 200,
// returned as (200, 600) because y is flipped.
engine::Vector2 Window::to_screen(float x, float y) const {
    float gw = static_cast<float>(engine::Screen::width()), gh = static_cast<float>(engine::Screen::height());
    float sx = std::clamp((x - view_x_) / view_w_, 0.0f, 1.0f) * gw;
    float sy = std::clamp((y - view_y_) / view_h_, 0.0f, 1.0f) * gh;
    return {sx, gh - sy};
}

// The point is kept as well because press takes no position: it starts the touch at last_pointer_,
// so handle calls point first.
void Window::point(engine::InputSystem& input, const engine::Vector2& p) {
    last_pointer_ = p;
    input.set_pointer_position(p);
}

void Window::press(engine::InputSystem& input, bool down) {
    // Through the input's queue, so that a press and release inside one frame still read as a tap.
    if (down == pressed_) return;
    // Past the test above, presses and releases strictly alternate. A second finger put down while
    // one is held adds no press, and whichever finger lifts first ends it.
    pressed_ = down;
    if (down)
        input.script_pointer_down(last_pointer_);
    else
        input.script_pointer_up();
}

bool Window::poll(engine::Engine& engine) {
    auto& input = engine::InputSystem::ensure(engine);
    SDL_Event e;
    had_events_ = false;
    while (SDL_PollEvent(&e)) {
        had_events_ = true;
        handle(e, engine, input);
    }
    // open_ is only ever cleared, so after a close later calls keep returning false.
    return open_;
}

// Focus and minimise events are taken off the queue too, but focused_ and minimized_ keep what the
// engine was last told.
bool Window::pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        track(e);
    return open_;
}

void Window::wait(double seconds) {
    // Rounded up: waking a little early would find the due time not reached and sleep again.
    double ms = std::ceil(std::clamp(seconds, 0.0, 60.0) * 1000.0);
    // For example 0.0101 s waits 11 ms, and a negative time does not wait at all. The null pointer
    // makes SDL leave the event in the queue.
    if (ms > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
}

void Window::track(const SDL_Event& e) {
    if (e.type == SDL_QUIT) open_ = false;
    if (e.type != SDL_WINDOWEVENT) return;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            update_viewport();
            redraw_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
            redraw_ = true;
            break;
        default:
            break;
    }
}

void Window::handle(const SDL_Event& e, engine::Engine& engine, engine::InputSystem& input) {
    switch (e.type) {
        case SDL_QUIT:
            track(e);
            break;
        case SDL_WINDOWEVENT:
            // Both switches see the same event: a restored window is marked for redraw by track,
            // then resumes the game below.
            track(e);
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_FOCUS_LOST: {
                    bool focused = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                    // Repeats are swallowed, so the engine hears of changes only; the assignment
                    // updates focused_ before the call is made.
                    if (focused != focused_) engine.send_application_focus(focused_ = focused);
                    break;
                }
                case SDL_WINDOWEVENT_MINIMIZED:
                    if (!minimized_) engine.send_application_pause(minimized_ = true);
                    break;
                // SDL also sends this when a maximized window returns to its normal size;
                // minimized_ keeps that from reaching the engine as a resume without a pause.
                case SDL_WINDOWEVENT_RESTORED:
                    if (minimized_) engine.send_application_pause(minimized_ = false);
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEMOTION:
            input.set_pointer_is_mouse(true);
            point(input, to_screen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            input.set_pointer_is_mouse(true);
            point(input, to_screen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            press(input, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window, while to_screen expects
            // window units: 0.25 in a window 800 wide becomes 200.
            int ww = 0, wh = 0;
            SDL_GetWindowSize(window_, &ww, &wh);
            input.set_pointer_is_mouse(false);
            point(input,
                  to_screen(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh)));
            if (e.type != SDL_FINGERMOTION) press(input, e.type == SDL_FINGERDOWN);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends more key-down events; just the first one counts.
            if (e.key.repeat) break;
            if (auto k = key_of(e.key.keysym.sym)) input.set_key(*k, e.type == SDL_KEYDOWN);
            // A desktop has no accelerometer: the arrow keys tilt the phone half way to either side.
            if (e.key.keysym.sym == SDLK_LEFT || e.key.keysym.sym == SDLK_RIGHT) {
                (e.key.keysym.sym == SDLK_LEFT ? tilt_left_ : tilt_right_) = e.type == SDL_KEYDOWN;
                // Worked out from both flags, so that two arrows held cancel out and letting go of
                // one leaves the other's tilt: right alone gives 0.5, left alone -0.5.
                input.set_acceleration({(tilt_right_ ? 0.5f : 0.0f) - (tilt_left_ ? 0.5f : 0.0f), 0, -1});
            }
            break;
        default:
            break;
    }
}

bool Window::present(const engine::render::Image& frame, bool same) {
    // The stored size starts at 0 by 0, so the first frame that has a size comes through here too.
    if (frame.width() != frame_w_ || frame.height() != frame_h_) {
        frame_w_ = frame.width();
        frame_h_ = frame.height();
        update_viewport();
        redraw_ = true;
    }
    // Most menu frames repeat the last one: the renderer may know it already, and a fingerprint costs far
    // less than scaling and presenting.
    if (!redraw_ && same) return false;
    // Taken even when a redraw is due, because shown_ must describe this frame for the next call
    // to compare with.
    uint64_t shown = frame.fingerprint();
    if (!redraw_ && shown == shown_) return false;
    // Straight onto the window's own surface: no texture, no renderer, no second copy of the screen. The
    // surface is made again after a resize.
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    // redraw_ and shown_ change only below this line, so without a surface they still describe the
    // last frame drawn.
    if (!target) return false;
    redraw_ = false;
    shown_ = shown;
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    // SDL borrows the frame's pixels instead of copying them, so the frame must outlive src. The
    // blits only read them, which is what makes the const_cast workable. A row is width * 4 bytes,
    // with no padding.
    SDL_Surface* src =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(frame.data().data()), frame.width(),
                                           frame.height(), 32, frame.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (src) {
        // A surface with an alpha channel blends by default, which would mix the frame with the
        // black beneath it.
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
        // The surface may be larger in pixels than the window in its units (high density screens).
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        float kx = ww > 0 ? static_cast<float>(target->w) / static_cast<float>(ww) : 1.0f;
        float ky = wh > 0 ? static_cast<float>(target->h) / static_cast<float>(wh) : 1.0f;
        // On a surface twice the window's size, view_x_ = 300 lands at pixel 600.
        SDL_Rect dst{static_cast<int>(view_x_ * kx), static_cast<int>(view_y_ * ky),
                     static_cast<int>(view_w_ * kx), static_cast<int>(view_h_ * ky)};
        if (dst.w == frame.width() && dst.h == frame.height())
            SDL_BlitSurface(src, nullptr, target, &dst);
        else
            SDL_BlitScaled(src, nullptr, target, &dst);
        SDL_FreeSurface(src);
    }
    SDL_UpdateWindowSurface(window_);
    return true;
}

}  // namespace app
