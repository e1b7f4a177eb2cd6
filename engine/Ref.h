#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/MissingReference.h"

namespace engine {

// Shared between an object and every handle to it; cleared when the object is destroyed.
struct Lifeline {
    bool alive = true;
};

class Object {
  public:
    Object() : life_(std::make_shared<Lifeline>()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<Lifeline>& lifeline() const { return life_; }
    // False from the moment destruction takes effect (end of frame), even before the memory goes.
    bool alive() const { return alive_; }
    void mark_dead() {
        alive_ = false;
        life_->alive = false;
    }

  private:
    std::shared_ptr<Lifeline> life_;
    // The lifeline's flag, kept beside the object as well: asking a live object reads no other cache line.
    bool alive_ = true;
};

[[noreturn]] void throw_missing_reference(const char* type_name);

// A weak handle to an object or component: reads empty once its target is destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { reset(p); }
    Ref(T& p) { reset(&p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    Ref(const Ref<U>& o) {
        reset(o.get());
    }

    void reset(T* p = nullptr) {
        ptr_ = p;
        life_ = p ? static_cast<const Object*>(p)->lifeline() : nullptr;
    }

    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    // Asks the cache for what get() and a look at the target read, ahead of a walk that will.
    void prefetch() const {
        __builtin_prefetch(life_.get());
        __builtin_prefetch(ptr_);
    }
    explicit operator bool() const { return get() != nullptr; }
    bool empty() const { return get() == nullptr; }

    T* operator->() const { return &deref(); }
    T& operator*() const { return deref(); }
    T& deref() const {
        T* p = get();
        if (!p) throw_missing_reference(typeid(T).name());
        return *p;
    }

    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    // Downcast; empty when the target is not a U.
    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

  private:
    T* ptr_ = nullptr;
    std::shared_ptr<Lifeline> life_;
};

using ObjectRef = Ref<Object>;

}  // namespace engine
