#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace platform {

/// Tells whether an owner is still there. One made without an owner stands for the run and never ends.
class Life {
public:
    Life() = default;
    explicit Life(std::shared_ptr<const bool> alive) : m_alive(std::move(alive)) {}

    bool IsOver() const { return m_alive && !*m_alive; }
    bool operator==(const Life&) const = default;

private:
    std::shared_ptr<const bool> m_alive;
};

/// Something that others can refer to, and that can own callbacks, tweens and delays, all of which end with it.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

    bool IsAlive() const { return *m_alive; }
    Life GetLife() const { return Life(m_alive); }

    /// A callback that does nothing once this object is gone, and so may capture `this`.
    template <class Function>
    auto Bind(Function function) const {
        return [life = GetLife(), function = std::move(function)](auto&&... args) {
            if (!life.IsOver()) function(std::forward<decltype(args)>(args)...);
        };
    }

    /// The same for a method of this object: `Bind(&RuleView::Close)`.
    template <class Class, class Result, class... Args>
    auto Bind(Result (Class::*method)(Args...)) {
        return Bind(
            [self = static_cast<Class*>(this), method](Args... args) { (self->*method)(std::forward<Args>(args)...); });
    }

protected:
    /// From now on the object counts as absent, although its memory is still there.
    void Expire() { *m_alive = false; }

private:
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef();

/// A reference to an Object that reads as empty from the moment its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_target(target), m_life(target ? target->GetLife() : Life()) {}

    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return m_life.IsOver() ? nullptr : m_target; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }

    /// Throws when empty, which ends the current step and not the app.
    T* operator->() const {
        T* target = Get();
        if (!target) ThrowEmptyRef();
        return target;
    }

private:
    T* m_target = nullptr;
    Life m_life;
};

}  // namespace platform
