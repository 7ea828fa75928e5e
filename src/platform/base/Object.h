#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace kw {

/// A strong reference. It keeps the memory, but cannot keep an object from being removed.
template <class T>
using Ref = std::shared_ptr<T>;

template <class T>
class Weak;

/// Anything that a timer, tween, listener or closure can be tied to.
///
/// An object is alive until it is removed or destroyed, whichever comes first. Inherit virtually,
/// so that a node which is also a game object has one life. Everything here works in constructors
/// and on objects that no `Ref` owns.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { markRemoved(); }

    bool isRemoved() const { return isRemoved_; }

    /// A callback that does nothing once this object is gone, and keeps its memory during a call.
    ///
    /// `callback` is a member function of this object's class, or a lambda, which may then capture
    /// `this`. One that takes no arguments fits any slot: `.onRelease = whileAlive(&Home::leave)`.
    template <class F>
    auto whileAlive(F callback);

    /// Keeps the memory of an object that a `Ref` owns for as long as the result is held.
    [[nodiscard]] Ref<const Object> keepAlive() const { return weak_from_this().lock(); }

protected:
    /// Ends the object's life: from here on its weak references are empty.
    void markRemoved() {
        isRemoved_ = true;
        if (aliveFlag_) *aliveFlag_ = false;
    }

private:
    template <class T>
    friend class Weak;

    const Ref<bool>& aliveFlag() const {
        if (!aliveFlag_) aliveFlag_ = std::make_shared<bool>(!isRemoved_);
        return aliveFlag_;
    }

    mutable Ref<bool> aliveFlag_;
    bool isRemoved_ = false;
};

/// A reference that becomes empty when its object is removed or destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : object_(object), isAlive_(object ? object->Object::aliveFlag() : nullptr) {}
    template <std::derived_from<T> U>
    Weak(const Ref<U>& object) : Weak(object.get()) {}

    T* get() const { return isAlive_ && *isAlive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    Ref<bool> isAlive_;
};

/// A strong reference to an object that a `Ref` already owns. Not for use in its constructor.
template <std::derived_from<Object> T>
Ref<T> refTo(T& object) {
    return Ref<T>(object.shared_from_this(), &object);
}

/// Makes an object from its definition: `make<Rect>({.width = 10, .height = 10})`.
template <class T>
Ref<T> make(const typename T::Def& def) {
    return std::make_shared<T>(def);
}

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

namespace detail {

template <class Member, class Class, class... Args>
decltype(auto) callOn(Object& object, Member Class::*method, Args&&... args) {
    auto& self = dynamic_cast<Class&>(object);
    if constexpr (std::is_invocable_v<Member Class::*, Class&, Args...>) {
        return (self.*method)(std::forward<Args>(args)...);
    } else {
        return (self.*method)();
    }
}

template <class F, class... Args>
requires(!std::is_member_pointer_v<F>) decltype(auto) callOn(Object&, F& callback, Args&&... args) {
    if constexpr (std::is_invocable_v<F&, Args...>) {
        return callback(std::forward<Args>(args)...);
    } else {
        return callback();
    }
}

}  // namespace detail

template <class F>
auto Object::whileAlive(F callback) {
    return [self = Weak<Object>(this), callback = std::move(callback)](auto&&... args) mutable {
        using Result = decltype(detail::callOn(*self, callback, decltype(args)(args)...));
        if (!self) return Result();
        const auto keep = self->keepAlive();
        return detail::callOn(*self, callback, decltype(args)(args)...);
    };
}

}  // namespace kw
