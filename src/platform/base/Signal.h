#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/Error.h"
#include "platform/base/Object.h"

namespace kw {

namespace detail {

struct Subscription {
    bool isActive() const { return !isRemoved && (!hasOwner || owner); }

    Weak<const Object> owner;
    bool hasOwner = false;
    bool isRemoved = false;
};

/// The part of a signal that does not depend on its signature.
class SubscriptionList {
public:
    SubscriptionList() = default;
    SubscriptionList(const SubscriptionList&) = delete;
    SubscriptionList& operator=(const SubscriptionList&) = delete;
    ~SubscriptionList() { clear(); }

    bool isEmpty() const;
    int listenerCount() const;
    /// Ends every subscription of `owner`.
    void removeAllOf(const Object& owner);
    void clear();
    /// The subscriptions as they are now, the oldest first.
    std::vector<Ref<Subscription>> snapshot();

protected:
    void add(Ref<Subscription> subscription, const Object* owner);

private:
    void dropEnded();

    std::vector<Ref<Subscription>> subscriptions_;
};

}  // namespace detail

/// The identity of one subscription. Letting go of it does not end the subscription.
class Listener {
public:
    Listener() = default;
    explicit Listener(const Ref<detail::Subscription>& subscription)
        : subscription_(subscription) {}

    bool isActive() const;
    /// Ends the subscription, also from inside its own call. Harmless when there is none.
    void remove();

    friend bool operator==(const Listener& a, const Listener& b) {
        return a.subscription_.lock() == b.subscription_.lock();
    }

private:
    std::weak_ptr<detail::Subscription> subscription_;
};

/// Subscriptions that end together, before their owner does.
class Listeners {
public:
    void add(Listener listener) { listeners_.push_back(std::move(listener)); }
    void removeAll() {
        for (Listener& listener : std::exchange(listeners_, {})) {
            listener.remove();
        }
    }

private:
    std::vector<Listener> listeners_;
};

/// A list of listeners, called in the order in which they subscribed. A listener added during a
/// delivery waits for the next one, a listener removed before its turn is skipped, and a listener
/// may destroy the signal.
template <class Result, class... Args>
class BasicSignal : public detail::SubscriptionList {
public:
    using Callback = std::function<Result(Args...)>;

    /// Subscribes until `owner` is gone. `callback` is anything that `Object::whileAlive` takes.
    template <class F>
    Listener listen(Object& owner, F callback) {
        return subscribe(&owner, owner.whileAlive(std::move(callback)));
    }

    /// Subscribes for as long as the signal lives.
    Listener listen(Callback callback) { return subscribe(nullptr, std::move(callback)); }

    /// Calls every listener; for a `HandledSignal`, tells whether any of them answered true.
    Result emit(Args... args) {
        [[maybe_unused]] bool isHandled = false;
        for (const auto& subscription : snapshot()) {
            if (!subscription->isActive()) continue;
            if constexpr (std::is_void_v<Result>) {
                callbackOf (*subscription)(args...);
            } else {
                isHandled |= callbackOf(*subscription)(args...);
            }
        }
        if constexpr (!std::is_void_v<Result>) return isHandled;
    }

    /// Like `emit`, but an error in one listener is reported and the others are still called.
    void emitGuarded(Args... args) {
        for (const auto& subscription : snapshot()) {
            if (subscription->isActive()) guarded([&] { callbackOf (*subscription)(args...); });
        }
    }

private:
    struct Entry : detail::Subscription {
        Callback callback;
    };

    static Callback& callbackOf(detail::Subscription& subscription) {
        return static_cast<Entry&>(subscription).callback;
    }

    Listener subscribe(const Object* owner, Callback callback) {
        auto entry = std::make_shared<Entry>();
        entry->callback = std::move(callback);
        add(entry, owner);
        return Listener(entry);
    }
};

template <class... Args>
using Signal = BasicSignal<void, Args...>;

/// A signal whose listeners answer whether they have handled the event.
template <class... Args>
using HandledSignal = BasicSignal<bool, Args...>;

}  // namespace kw
