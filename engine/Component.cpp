/*
 * Connects components to the object and engine that own them. Simple queries forward to the game
 * object, calls by name search the reflected class chain from the most derived class towards its
 * bases, and sequences and delayed calls are handed to the engine with the behaviour as their
 * owner. Nearly all of this needs the component to be attached to a game object first.
 */
#include "engine/Component.h"

#include <typeindex>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/internal/World.h"

namespace engine {

Component::~Component() = default;

// Numbers concrete types from 1 in the order they are first asked for and stores the result in the
// component. typeid sees the dynamic type, so a call from a base constructor would record the
// base's slot instead.
uint32_t Component::assign_type_slot() const {
    static std::unordered_map<std::type_index, uint32_t> slots;
    // Hashing a type hashes its name's text; the address of the name answers first.
    static std::unordered_map<const char*, uint32_t> by_name_address;
    const std::type_info& type = typeid(*this);
    if (auto it = by_name_address.find(type.name()); it != by_name_address.end())
        return type_slot_ = it->second;
    auto next = static_cast<uint32_t>(slots.size() + 1);
    // One type can have its name at two addresses, for example across shared libraries.
    // try_emplace then finds the equal type_index and keeps its slot, dropping next: with three
    // types known, a second address for type 2 still gives 2, while a new type gets 4.
    type_slot_ = slots.try_emplace(std::type_index(type), next).first->second;
    by_name_address.emplace(type.name(), type_slot_);
    return type_slot_;
}

Transform& Component::transform() const {
    return game_object_->transform();
}
const std::string& Component::name() const {
    return game_object_->name();
}
const std::string& Component::tag() const {
    return game_object_->tag();
}
bool Component::compare_tag(std::string_view t) const {
    return game_object_->compare_tag(t);
}

std::string Component::type_name() const {
    if (class_info_) return class_info_->name;
    // Without class info this is the implementation's own spelling, which differs between
    // compilers and may be mangled.
    return typeid(*this).name();
}

bool Component::has_method(std::string_view name) const {
    for (const ClassInfo* c = class_info_; c; c = c->base)
        if (c->method(name) || c->sequence(name)) return true;
    return false;
}

// The nearest class that knows the name wins, so a derived entry hides a base one, and within one
// class a method goes before a sequence. False means that no class in the chain had either, and
// nothing ran.
bool Component::call(std::string_view name, const Arg& arg) {
    for (const ClassInfo* c = class_info_; c; c = c->base) {
        if (const MethodInfo* m = c->method(name)) {
            m->call(*this, arg);
            return true;
        }
        if (c->sequence(name)) {
            // start_sequence() searches again from the most derived class but reaches this same
            // entry, as no class below it had a sequence of that name.
            if (auto* b = as_behaviour(this)) b->start_sequence(name, arg);
            return true;
        }
    }
    return false;
}

void Behaviour::set_frame_callbacks(uint16_t mask) {
    frame_callbacks_ = mask;
    // The mask may be set before the behaviour is attached; then it is only stored here and no
    // object is told.
    if (game_object_) game_object_->hear(mask);
}

void Behaviour::set_enabled(bool on) {
    if (enabled_ == on) return;
    // Changed before the world is told, so code run by that notice already sees the new state.
    // Setting the same value again returns earlier and sends no notice.
    enabled_ = on;
    internal::World::behaviour_enabled_changed(game_object().engine(), *this, on);
}

bool Behaviour::is_active_and_enabled() const {
    return enabled_ && game_object().active_in_hierarchy();
}

SequenceHandle Behaviour::start_sequence(Sequence seq) {
    return game_object().engine().start_sequence(*this, std::move(seq), {}, false);
}

SequenceHandle Behaviour::start_sequence(std::string_view name, const Arg& arg) {
    // Looks at sequences only, not methods. An unknown name starts nothing and gives a default
    // handle, with no error raised.
    for (const ClassInfo* c = class_info(); c; c = c->base) {
        if (const SequenceInfo* s = c->sequence(name)) {
            return game_object().engine().start_sequence(*this, s->make(*this, arg), std::string(name), true);
        }
    }
    return {};
}

void Behaviour::stop_sequence(std::string_view name) {
    game_object().engine().stop_sequences(*this, name);
}
void Behaviour::stop_sequence(SequenceHandle handle) {
    game_object().engine().stop_sequence(*this, handle);
}
void Behaviour::stop_all_sequences() {
    game_object().engine().stop_all_sequences(*this);
}

void Behaviour::invoke(std::string_view method, float delay) {
    // Single and repeating calls share one engine entry point; the single call passes -1 as its
    // period, where invoke_repeating() passes the caller's.
    game_object().engine().invoke(*this, method, delay, -1.0f);
}
void Behaviour::invoke_repeating(std::string_view method, float first_delay, float period) {
    game_object().engine().invoke(*this, method, first_delay, period);
}
void Behaviour::cancel_invoke() {
    // nullopt stands in for the method name, so the request is not narrowed to one method;
    // is_invoking() does the same.
    game_object().engine().cancel_invoke(*this, std::nullopt);
}
void Behaviour::cancel_invoke(std::string_view method) {
    game_object().engine().cancel_invoke(*this, method);
}
bool Behaviour::is_invoking() const {
    return game_object().engine().is_invoking(*this, std::nullopt);
}
bool Behaviour::is_invoking(std::string_view method) const {
    return game_object().engine().is_invoking(*this, method);
}

void Behaviour::send_message(std::string_view method, const Arg& arg, bool require_receiver) {
    game_object().send_message(method, arg, require_receiver);
}

void throw_missing_reference(const char* type_name) {
    // Callbacks::invoke() catches this type from its listeners and logs it, so one dead reference
    // there does not stop the rest.
    throw MissingReference(std::string("MissingReference: the ") + type_name +
                           " being accessed has been destroyed or was never assigned");
}

}  // namespace engine
