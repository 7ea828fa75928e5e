/*
 * Keeps the subscriptions of a signal. One ends by being marked or by losing its owner, and stays
 * in the list until a later sweep, so the queries here test each entry. Adding to a full list and
 * taking a snapshot do that sweep.
 */
#include "platform/base/Signal.h"

#include <algorithm>

namespace kw {

namespace detail {

namespace {

bool isActive(const Ref<Subscription>& subscription) {
    return subscription->isActive();
}

}  // namespace

bool SubscriptionList::isEmpty() const {
    return std::none_of(subscriptions_.begin(), subscriptions_.end(), isActive);
}

int SubscriptionList::listenerCount() const {
    return static_cast<int>(std::count_if(subscriptions_.begin(), subscriptions_.end(), isActive));
}

void SubscriptionList::removeAllOf(const Object& owner) {
    for (const auto& subscription : subscriptions_) {
        if (subscription->owner.get() == &owner) subscription->isRemoved = true;
    }
}

void SubscriptionList::clear() {
    // The list is emptied before any callback is freed, as freeing one can run code that comes
    // back here. The marks also reach a delivery that still holds these entries in its snapshot.
    for (const auto& subscription : std::exchange(subscriptions_, {})) {
        subscription->isRemoved = true;
    }
}

void SubscriptionList::add(Ref<Subscription> subscription, const Object* owner) {
    subscription->owner = owner;
    subscription->hasOwner = owner != nullptr;
    // Sweeping just before the vector would have to grow bounds the ended entries without a scan
    // on every add.
    if (subscriptions_.size() == subscriptions_.capacity()) dropEnded();
    subscriptions_.push_back(std::move(subscription));
}

std::vector<Ref<Subscription>> SubscriptionList::snapshot() {
    dropEnded();
    return subscriptions_;
}

void SubscriptionList::dropEnded() {
    if (std::all_of(subscriptions_.begin(), subscriptions_.end(), isActive)) return;
    // Freeing a callback frees what it captured, so the list is made whole again first.
    const auto previous = subscriptions_;
    std::erase_if(subscriptions_, [](const auto& subscription) { return !isActive(subscription); });
}

}  // namespace detail

bool Listener::isActive() const {
    const auto subscription = subscription_.lock();
    return subscription && subscription->isActive();
}

void Listener::remove() {
    if (const auto subscription = subscription_.lock()) subscription->isRemoved = true;
}

}  // namespace kw
