#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>
#include <utility>

namespace Engine {

// What a Ref can point at: nodes and components. The scene tree owns them; everybody else holds a Ref.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *mAlive = false; }

    // False once destroyed. The memory stays until the frame ends, so a call that destroys its own object can finish.
    bool IsAlive() const { return *mAlive; }

protected:
    void Expire() { *mAlive = false; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

// A weak handle: it reads as empty once its target is destroyed, and dereferencing an empty one throws EngineError.
// Whatever outlives a call (a field, a static instance, a capture) holds its nodes and components this way.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : mTarget(target), mAlive(target ? static_cast<const Object*>(target)->mAlive : nullptr) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return mAlive && *mAlive ? mTarget : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowEmptyRef(typeid(T*));
        return *target;
    }

    // The target as another class; empty when it is not one.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Get());
    }

private:
    T* mTarget = nullptr;
    std::shared_ptr<const bool> mAlive;
};

// Wraps a callback so that it does nothing once its owner is destroyed, which makes it safe to capture `this`.
template <class Function>
auto WhileAlive(const Object* owner, Function function) {
    return [owner = Ref<const Object>(owner), function = std::move(function)](auto&&... arguments) mutable
           -> decltype(void(std::declval<Function&>()(std::forward<decltype(arguments)>(arguments)...))) {
        if (owner) function(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace Engine
