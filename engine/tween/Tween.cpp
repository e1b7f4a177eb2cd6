/*
 * Runs one tween on a game object, from its arguments to its last callback. The constructor reads
 * the common settings and, for a "from" tween, moves the object at once; frame() then counts down
 * the delay, begin() reports the start, settles conflicts and has generate() take the start and
 * end values, and step() turns elapsed time into a fraction for apply(). The phase ties these
 * together: callbacks and conflicts can end the tween in the middle of a frame, so it is checked
 * again after them. Loops keep the values of their first cycle and go back to waiting or running.
 */
#include "engine/tween/Tween.h"

#include <cctype>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {

// Slack for rounding in summed frame times: a delay or duration that is within a microsecond of
// its end counts as reached instead of costing one more frame.
constexpr double kTimeEpsilon = 1e-6;

// The end angle that the library turns to: never more than half a turn away from the start.
float shortest_end(float start, float end) {
    // One whole turn is added or taken off. From 350 to 10 the difference is -340, so the end
    // becomes 370 and the object turns 20 degrees forward instead of 340 back.
    if (end - start < -180) return end + 360;
    if (end - start > 180) return end - 360;
    return end;
}

float punch_axis(float amount, float p) {
    if (amount > 0) return punch(amount, p);
    // The same wobble mirrored, so amounts of 2 and -2 give opposite offsets at the same p.
    if (amount < 0) return -punch(-amount, p);
    return 0;
}

float shake_axis(float amount, float scale) {
    // Only the size of the amount matters, since the range reaches equally far both ways. Once the
    // scale is 0 the axis rests and no random number is drawn.
    float a = std::fabs(amount) * scale;
    return a > 0 ? Random::range(-a, a) : 0.0f;
}

// First half of the name that type_name() builds: "move" + "to", "shake" + "rotation". The parts
// must be lower case, because matches() lowers only the text it is given.
std::string_view type_part(TweenKind k) {
    switch (k) {
        case TweenKind::MoveTo:
        case TweenKind::MoveAdd:
        case TweenKind::MoveBy:
            return "move";
        case TweenKind::RotateTo:
        case TweenKind::RotateAdd:
        case TweenKind::RotateBy:
            return "rotate";
        case TweenKind::ScaleTo:
        case TweenKind::ScaleAdd:
        case TweenKind::ScaleBy:
            return "scale";
        case TweenKind::PunchPosition:
        case TweenKind::PunchRotation:
        case TweenKind::PunchScale:
            return "punch";
        case TweenKind::ShakePosition:
        case TweenKind::ShakeRotation:
        case TweenKind::ShakeScale:
            return "shake";
        case TweenKind::Value:
            return "value";
        case TweenKind::Color:
            return "color";
    }
    return "";
}

std::string_view method_part(TweenKind k) {
    switch (k) {
        case TweenKind::MoveTo:
        case TweenKind::RotateTo:
        case TweenKind::ScaleTo:
        case TweenKind::Color:
            return "to";
        case TweenKind::MoveAdd:
        case TweenKind::RotateAdd:
        case TweenKind::ScaleAdd:
            return "add";
        case TweenKind::MoveBy:
        case TweenKind::RotateBy:
        case TweenKind::ScaleBy:
            return "by";
        case TweenKind::PunchPosition:
        case TweenKind::ShakePosition:
            return "position";
        case TweenKind::PunchRotation:
        case TweenKind::ShakeRotation:
            return "rotation";
        case TweenKind::PunchScale:
        case TweenKind::ShakeScale:
            return "scale";
        case TweenKind::Value:
            // A value tween has no second half, so its whole name is "value".
            return "";
    }
    return "";
}

// A component stands for the object it sits on. Null, or an object of another class, gives null,
// because dynamic_cast passes null through.
Transform* transform_of(Object* o) {
    if (auto* g = dynamic_cast<GameObject*>(o)) return &g->transform();
    if (auto* c = dynamic_cast<Component*>(o)) return &c->transform();
    return nullptr;
}

// Takes the object's own components before those of its children, depth first, so the first entry
// is on the object itself whenever it has a tintable one.
void collect_tinted(GameObject& o, bool children, std::vector<Component*>& out) {
    for (auto& c : o.components())
        if (c->alive() && dynamic_cast<Colorable*>(c.get())) out.push_back(c.get());
    if (!children) return;
    for (Transform* t : o.transform().children())
        collect_tinted(t->game_object(), true, out);
}

}  // namespace

Tween::Tween(TweenKind kind, GameObject& target, TweenArgs args, bool from)
    : kind_(kind), target_(&target), args_(std::move(args)) {
    // The settings must be read before the jump, which depends on whether the tween is local. The
    // jump happens here, at creation, and does not wait for the delay.
    read_common();
    if (from) apply_from();
}

// Turns a "from" tween into an ordinary one by swapping ends: the object jumps to the given values
// and its original ones become the target. An object at x = 5 with the argument x = 0 goes to 0
// and gets its old position as "position". That key outranks x, so generate() later finds a path
// from 0 to 5.
void Tween::apply_from() {
    Transform& t = target_->transform();
    switch (kind_) {
        case TweenKind::MoveTo: {
            Vector3 original = local_ ? t.local_position() : t.position();
            // The target has to be worked out before the next line overwrites "position", which it
            // may be read from.
            set_position(target_position(original));
            args_.set("position", original);
            break;
        }
        case TweenKind::RotateTo: {
            Vector3 original = local_ ? t.local_euler_angles() : t.euler_angles();
            Vector3 from = target_rotation(original);
            if (local_)
                t.set_local_euler_angles(from);
            else
                t.set_euler_angles(from);
            args_.set("rotation", original);
            break;
        }
        case TweenKind::ScaleTo: {
            Vector3 original = t.local_scale();
            t.set_local_scale(target_scale(original));
            args_.set("scale", original);
            break;
        }
        case TweenKind::Color: {
            std::vector<Component*> found;
            collect_tinted(*target_, include_children(), found);
            if (found.empty()) break;
            // The first component's colour fills in the channels that were not given, and it is
            // also the colour the whole group then returns to.
            engine::Color original = dynamic_cast<Colorable*>(found.front())->color();
            engine::Color from = target_color(original);
            for (Component* c : found)
                dynamic_cast<Colorable*>(c)->set_color(from);
            args_.set("color", original);
            break;
        }
        default:
            break;
    }
}

// Children are included when the key is absent, and also after the warning about a wrong type.
bool Tween::include_children() const {
    if (const TweenValue* c = args_.get("includechildren")) {
        if (auto b = c->boolean()) return *b;
        warn("includechildren", "true or false");
    }
    return true;
}

engine::Color Tween::target_color(engine::Color base) const {
    if (const TweenValue* c = args_.get("color")) {
        if (auto full = c->color()) return *full;
        warn("color", "a Color");
    }
    // Channels that are not given keep the base. With only a = 0, each component fades out in its
    // own colour.
    if (auto r = number("r")) base.r = *r;
    if (auto g = number("g")) base.g = *g;
    if (auto b = number("b")) base.b = *b;
    if (auto a = number("a")) base.a = *a;
    return base;
}

std::string Tween::type_name() const {
    return std::string(type_part(kind_)) + std::string(method_part(kind_));
}

// Matches a prefix in any letter case: "Move" fits moveto, moveadd and moveby, and an empty text
// fits every tween.
bool Tween::matches(std::string_view type) const {
    std::string full = type_name();
    if (type.size() > full.size()) return false;
    for (size_t i = 0; i < type.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(type[i])) != full[i]) return false;
    return true;
}

// The key must be present in the arguments, because its value is described in the message; callers
// look it up first.
void Tween::warn(std::string_view key, std::string_view expected) const {
    GameObject* o = target_.get();
    log_warning("iTween: \"" + std::string(key) + "\" of a " + type_name() + " tween on " +
                (o ? o->name() : std::string("a destroyed object")) + " should be " + std::string(expected) +
                ", not " + args_.get(key)->describe() + "; ignored");
}

std::optional<float> Tween::number(std::string_view key) const {
    const TweenValue* v = args_.get(key);
    if (!v) return std::nullopt;
    auto n = v->number();
    // NaN and infinity are treated like a wrong type, so they do not get into times or axis
    // values.
    if (!n || !std::isfinite(*n)) {
        warn(key, "a number");
        return std::nullopt;
    }
    return n;
}

std::optional<Vector3> Tween::vector(std::string_view key) const {
    const TweenValue* v = args_.get(key);
    if (!v) return std::nullopt;
    if (auto vec = v->vector()) return vec;
    warn(key, "a Vector3");
    return std::nullopt;
}

// Reads the settings that all kinds share. An absent or wrong value leaves the member as it was,
// and negative times become 0. Targets, amounts and speed are left to generate(), which needs the
// object's state at the start.
void Tween::read_common() {
    if (auto t = number("time")) duration_ = std::max(0.0f, *t);
    if (auto d = number("delay")) delay_ = std::max(0.0f, *d);
    delay_left_ = delay_;
    if (const TweenValue* e = args_.get("easetype")) {
        if (auto v = e->ease())
            ease_ = *v;
        else
            warn("easetype", "an ease type");
    }
    if (const TweenValue* l = args_.get("looptype")) {
        if (auto v = l->loop())
            loop_ = *v;
        else
            warn("looptype", "none, loop or pingPong");
    }
    if (const TweenValue* b = args_.get("islocal")) {
        if (auto v = b->boolean())
            local_ = *v;
        else
            warn("islocal", "true or false");
    }
    if (const TweenValue* s = args_.get("space")) {
        if (auto v = s->space())
            space_ = *v;
        else
            warn("space", "self or world");
    }
    if (const TweenValue* r = args_.get("ignoretimescale")) {
        if (auto v = r->boolean())
            real_time_ = *v;
        else
            warn("ignoretimescale", "true or false");
    }
    if (const TweenValue* n = args_.get("name"); n && n->text()) name_ = *n->text();
    on_start_ = read_callback("onstart");
    on_update_ = read_callback("onupdate");
    on_complete_ = read_callback("oncomplete");
}

Tween::Callback Tween::read_callback(std::string_view key) {
    Callback cb;
    std::string k(key);
    if (const TweenValue* m = args_.get(k)) {
        if (m->text())
            cb.method = *m->text();
        else if (m->function())
            cb.function = *m->function();
        else
            warn(k, "a method name or a function");
    }
    if (const TweenValue* t = args_.get(k + "target")) {
        // Set before the target is resolved: a target key that gives no object silences the
        // callback in fire(), instead of sending it to the tween's own object.
        cb.has_target = true;
        if (Transform* tr = transform_of(t->object()))
            cb.target.reset(&tr->game_object());
        else if (!t->object() && !std::holds_alternative<ObjectRef>(t->variant()))
            warn(k + "target", "an object");
    }
    if (const TweenValue* p = args_.get(k + "params")) cb.params = *p;
    return cb;
}

Vector3 Tween::axes(Vector3 base) const {
    if (auto x = number("x")) base.x = *x;
    if (auto y = number("y")) base.y = *y;
    if (auto z = number("z")) base.z = *z;
    return base;
}

// An object given as "position" comes first, then a vector, then single axes over the start. The
// object's place is read once, so a target that moves later is not followed.
Vector3 Tween::target_position(const Vector3& start) const {
    if (const TweenValue* v = args_.get("position"); v && v->object())
        if (Transform* t = transform_of(v->object())) return local_ ? t->local_position() : t->position();
    if (auto p = vector("position")) return *p;
    return axes(start);
}

Vector3 Tween::target_rotation(const Vector3& start) const {
    if (const TweenValue* v = args_.get("rotation"); v && v->object())
        if (Transform* t = transform_of(v->object()))
            return local_ ? t->local_euler_angles() : t->euler_angles();
    if (auto r = vector("rotation")) return *r;
    return axes(start);
}

Vector3 Tween::target_scale(const Vector3& start) const {
    if (const TweenValue* v = args_.get("scale"); v && v->object())
        if (Transform* t = transform_of(v->object())) return t->local_scale();
    if (auto s = vector("scale")) return *s;
    return axes(start);
}

void Tween::frame(float dt, TweenSystem& system) {
    if (phase_ == Phase::Waiting) {
        delay_left_ -= dt;
        if (delay_left_ > kTimeEpsilon) return;
        // Time left over after the delay goes into the first step: with 0.01 left and a frame of
        // 0.016, the tween starts 0.006 in. The max covers a delay that ended inside the slack,
        // where the remainder is still slightly positive.
        dt = std::max(0.0f, -delay_left_);
        begin(system);
        // The start callback or a conflict may have ended the tween.
        if (phase_ != Phase::Running) return;
    }
    step(dt);
}

void Tween::begin(TweenSystem& system) {
    phase_ = Phase::Running;
    fire(on_start_);
    // A repeated cycle stops here and keeps the start and end of the first, so a loop does not
    // drift.
    if (phase_ != Phase::Running || looped_) return;
    system.resolve_conflicts(*this);
    if (phase_ != Phase::Running) return;
    // Comes after the conflicts, so the start values are taken from the state they leave behind.
    generate();
}

// Takes the start from the object as it is now rather than at creation, so changes made during the
// delay count. Then it fixes the end or amount and, with a speed, the duration.
void Tween::generate() {
    GameObject& o = *target_;
    Transform& t = o.transform();
    float speed = number("speed").value_or(0);  // 0: "time" decides
    previous_ = {};
    switch (kind_) {
        case TweenKind::MoveTo:
            start_ = local_ ? t.local_position() : t.position();
            end_ = target_position(start_);
            // A speed replaces "time": a distance of 10 at speed 5 lasts 2 seconds.
            if (speed > 0) duration_ = Vector3::distance(start_, end_) / speed;
            break;
        case TweenKind::MoveAdd:
        case TweenKind::MoveBy:
            amount_ = vector("amount").value_or(axes({}));
            if (speed > 0) duration_ = amount_.magnitude() / speed;
            break;
        case TweenKind::RotateTo: {
            start_ = local_ ? t.local_euler_angles() : t.euler_angles();
            Vector3 to = target_rotation(start_);
            // The short way round is chosen before the speed is applied, so the turn from 350 to
            // 10 counts as 20 degrees and lasts half a second at speed 40.
            end_ = {shortest_end(start_.x, to.x), shortest_end(start_.y, to.y), shortest_end(start_.z, to.z)};
            if (speed > 0) duration_ = Vector3::distance(start_, end_) / speed;
            break;
        }
        case TweenKind::RotateAdd:
        case TweenKind::RotateBy:
            amount_ = vector("amount").value_or(axes({}));
            // The amount is in whole turns, so 0.25 means 90 degrees. Converting it first makes
            // the speed degrees per second.
            if (kind_ == TweenKind::RotateBy) amount_ *= 360;
            if (speed > 0) duration_ = amount_.magnitude() / speed;
            break;
        case TweenKind::ScaleTo:
        case TweenKind::ScaleAdd:
        case TweenKind::ScaleBy: {
            start_ = t.local_scale();
            // The defaults leave an axis alone: 0 when adding, 1 when multiplying. From a scale of
            // 2, an amount of 1.5 ends at 3.5 when added and at 3 when multiplied.
            if (kind_ == TweenKind::ScaleTo)
                end_ = target_scale(start_);
            else if (kind_ == TweenKind::ScaleAdd)
                end_ = start_ + vector("amount").value_or(axes({}));
            else
                end_ = Vector3::scale(start_, vector("amount").value_or(axes({1, 1, 1})));
            if (speed > 0) duration_ = Vector3::distance(start_, end_) / speed;
            break;
        }
        case TweenKind::PunchPosition:
        case TweenKind::PunchRotation:
        case TweenKind::PunchScale:
        case TweenKind::ShakePosition:
        case TweenKind::ShakeRotation:
        case TweenKind::ShakeScale:
            amount_ = vector("amount").value_or(axes({}));
            // These kinds are drawn as offsets from a stored start. Position and rotation punches
            // need none, because apply() adds only the differences between frames.
            if (kind_ == TweenKind::PunchScale || kind_ == TweenKind::ShakeScale)
                start_ = t.local_scale();
            else if (kind_ == TweenKind::ShakePosition)
                start_ = local_ ? t.local_position() : t.position();
            else if (kind_ == TweenKind::ShakeRotation)
                start_ = t.euler_angles();
            break;
        case TweenKind::Value: {
            const TweenValue* from = args_.get("from");
            const TweenValue* to = args_.get("to");
            // "from" decides what kind of value is tweened. A "to" that is missing or of another
            // kind falls back to "from", which holds the value still; without "from", numbers
            // start at 0.
            if (from && from->color()) {
                value_kind_ = ValueKind::Tint;
                color_from_ = *from->color();
                color_to_ = to && to->color() ? *to->color() : color_from_;
                color_now_ = color_from_;
            } else if (from && from->vector()) {
                value_kind_ = ValueKind::Vector;
                start_ = *from->vector();
                end_ = to && to->vector() ? *to->vector() : start_;
            } else {
                value_kind_ = ValueKind::Number;
                start_ = {from && from->number() ? *from->number() : 0.0f, 0, 0};
                end_ = {to && to->number() ? *to->number() : start_.x, 0, 0};
            }
            // For numbers and vectors `previous_` holds the current value that callbacks receive.
            previous_ = start_;
            break;
        }
        case TweenKind::Color: {
            std::vector<Component*> found;
            collect_tinted(o, include_children(), found);
            for (Component* c : found) {
                Tinted tint;
                tint.component.reset(c);
                tint.colorable = dynamic_cast<Colorable*>(c);
                tint.start = tint.colorable->color();
                // Start and end are kept per component, so differently coloured parts each follow
                // their own path.
                tint.end = target_color(tint.start);
                tinted_.push_back(tint);
            }
            break;
        }
    }
}

void Tween::step(float dt) {
    elapsed_ += dt;
    // A duration of 0 always ends here, which also keeps the division below from dividing by zero.
    if (elapsed_ + kTimeEpsilon >= duration_) {
        apply(reverse_ ? 0.0f : 1.0f, true);
        if (phase_ != Phase::Running) return;
        TweenValue now = current_value();
        fire(on_update_, kind_ == TweenKind::Value ? &now : nullptr);
        // The update callback may have stopped the tween; without this check it would loop or
        // complete all the same.
        if (phase_ != Phase::Running) return;
        if (loop_ == LoopType::None) {
            phase_ = Phase::Done;
        } else {
            // Each cycle starts from 0, and time past the end of the last one is not carried over.
            elapsed_ = 0;
            // A plain loop puts the object back at its start, while a ping-pong stays where it is
            // and only turns round.
            if (loop_ == LoopType::Loop)
                apply(0, true);
            else
                reverse_ = !reverse_;
            restart();
        }
        // Sent after every cycle of a loop, not just at the end of the tween. For a loop without
        // delay, restart() has by then already reported the next start.
        fire(on_complete_);
        return;
    }
    float p = static_cast<float>(elapsed_ / duration_);
    // The way back runs the fraction from 1 down to 0, so it retraces the same curve: a quarter
    // into the return the object is where it was at three quarters of the way out.
    apply(reverse_ ? 1 - p : p, false);
    if (phase_ != Phase::Running) return;
    TweenValue now = current_value();
    fire(on_update_, kind_ == TweenKind::Value ? &now : nullptr);
}

// Each cycle of a loop waits the delay again and reports its start again.
void Tween::restart() {
    // Makes begin() report the start without taking new values.
    looped_ = true;
    if (delay_ > 0) {
        phase_ = Phase::Waiting;
        delay_left_ = delay_;
        return;
    }
    // With a delay, begin() sends this once the wait is over, so the start is reported once per
    // cycle either way.
    fire(on_start_);
}

void Tween::apply(float p, bool final) {
    GameObject* o = target_.get();
    // The target can be destroyed while the tween runs; the tween then ends without a further
    // callback, since step() checks the phase next.
    if (!o) {
        phase_ = Phase::Done;
        return;
    }
    Transform& t = o->transform();
    // The last step skips the curve and lands exactly on the end. easeOutExpo gives 1023/1024 at p
    // = 1, which would leave a move of 10 at about 9.99.
    float f = final ? p : ease(ease_, 0, 1, p);
    switch (kind_) {
        case TweenKind::MoveTo:
            set_position(start_ + (end_ - start_) * f);
            break;
        case TweenKind::MoveAdd:
        case TweenKind::MoveBy: {
            Vector3 d = amount_ * f;
            // Adds only the change since the last call, so movement from elsewhere is kept. With
            // an amount of 10, going from f = 0.3 to 0.5 moves the object by 2. `previous_` has to
            // be updated along with it, or the same distance would be added again.
            t.translate(d - previous_, space_);
            previous_ = d;
            break;
        }
        case TweenKind::RotateTo: {
            Vector3 e = start_ + (end_ - start_) * f;
            if (local_)
                t.set_local_euler_angles(e);
            else
                t.set_euler_angles(e);
            break;
        }
        case TweenKind::RotateAdd:
        case TweenKind::RotateBy: {
            Vector3 d = amount_ * f;
            t.rotate(d - previous_, space_);
            previous_ = d;
            break;
        }
        case TweenKind::ScaleTo:
        case TweenKind::ScaleAdd:
        case TweenKind::ScaleBy:
            t.set_local_scale(start_ + (end_ - start_) * f);
            break;
        case TweenKind::PunchPosition:
        case TweenKind::PunchRotation:
        case TweenKind::PunchScale: {
            // Uses p and not f, because the punch is a curve of its own and the ease type does not
            // shape it. At p = 1 it is exactly 0, so the last difference takes back what is left
            // of the offset.
            Vector3 v{punch_axis(amount_.x, p), punch_axis(amount_.y, p), punch_axis(amount_.z, p)};
            if (kind_ == TweenKind::PunchScale) {
                t.set_local_scale(start_ + v);
                break;
            }
            if (kind_ == TweenKind::PunchPosition)
                t.translate(v - previous_, space_);
            else
                t.rotate(v - previous_, space_);
            previous_ = v;
            break;
        }
        case TweenKind::ShakePosition:
        case TweenKind::ShakeRotation:
        case TweenKind::ShakeScale: {
            // The range shrinks to nothing: an amount of 4 shakes within 1 either way at p = 0.75.
            // Offsets are taken from the stored start, so they do not add up, and the last step
            // lands on it.
            float fade = 1 - p;
            Vector3 r{shake_axis(amount_.x, fade), shake_axis(amount_.y, fade), shake_axis(amount_.z, fade)};
            if (kind_ == TweenKind::ShakePosition) {
                set_position(start_ + r);
            } else if (kind_ == TweenKind::ShakeRotation) {
                // Goes back to the start first; otherwise each frame's random turn would pile on
                // the one before.
                t.set_euler_angles(start_);
                t.rotate(r, space_);
            } else {
                t.set_local_scale(start_ + r);
            }
            break;
        }
        case TweenKind::Value:
            if (value_kind_ == ValueKind::Tint) {
                const engine::Color &a = color_from_, &b = color_to_;
                color_now_ = {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f,
                              a.a + (b.a - a.a) * f};
            } else {
                previous_ = start_ + (end_ - start_) * f;
            }
            break;
        case TweenKind::Color:
            for (Tinted& tint : tinted_) {
                // The handle must be tested before `colorable` is used, since that is a plain
                // pointer into the same component.
                if (!tint.component) continue;
                const engine::Color &a = tint.start, &b = tint.end;
                tint.colorable->set_color({a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f,
                                           a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f});
            }
            break;
    }
}

void Tween::set_position(const Vector3& p) {
    Transform& t = target_->transform();
    if (local_)
        t.set_local_position(p);
    else
        t.set_position(p);
}

TweenValue Tween::current_value() const {
    // Other kinds have no value to report, so the result is empty.
    if (kind_ != TweenKind::Value) return {};
    switch (value_kind_) {
        case ValueKind::Number:
            return previous_.x;
        case ValueKind::Vector:
            return previous_;
        case ValueKind::Tint:
            return color_now_;
    }
    return {};
}

void Tween::fire(const Callback& cb, const TweenValue* value) {
    if (cb.method.empty() && !cb.function) return;
    // An explicit target that is gone means no call at all; the tween's own object receives the
    // callback only when no target was given.
    GameObject* receiver = cb.has_target ? cb.target.get() : target_.get();
    if (!receiver) return;
    // An update of a value tween passes the current value in place of the stored parameters.
    const TweenValue& arg = value ? *value : cb.params;
    if (cb.function) {
        receiver->engine().guarded(&receiver->transform(), "tween callback", [&] { cb.function(arg); });
        return;
    }
    receiver->send_message(cb.method, arg.to_arg());
}

}  // namespace engine
