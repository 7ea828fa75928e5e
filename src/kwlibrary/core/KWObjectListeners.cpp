/*
 * Maps an event name to one of the node's subscription lists and reads a snapshot of that list.
 * Both yes-or-no questions are answered from the result of getListenersForEvent, so they always
 * agree with it, and an unknown event name counts as having no listeners.
 */
#include "kwlibrary/core/KWObjectListeners.h"

#include <algorithm>

#include "platform/scene/Sprite.h"

namespace kw {

namespace {

detail::SubscriptionList* signalNamed(Node& node, std::string_view eventName) {
    if (eventName == "touch") return &node.touch;
    if (eventName == "tap") return &node.tap;
    auto* sprite = dynamic_cast<Sprite*>(&node);
    // A node that is not a Sprite has no such list and gives null, as an unknown name does.
    return sprite && eventName == "sprite" ? &sprite->animationEvent : nullptr;
}

}  // namespace

bool hasListenerForEvent(Node& object, std::string_view eventName) {
    return !getListenersForEvent(object, eventName).empty();
}

bool isListenerOnObject(Node& object, std::string_view eventName, const Listener& listener) {
    const auto listeners = getListenersForEvent(object, eventName);
    return std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
}

std::vector<Listener> getListenersForEvent(Node& object, std::string_view eventName) {
    auto* signal = signalNamed(object, eventName);
    if (!signal) return {};

    auto subscriptions = signal->snapshot();
    // The partition is stable, so each of the two groups keeps the order of the snapshot.
    std::stable_partition(subscriptions.begin(), subscriptions.end(),
                          [](const auto& subscription) { return !subscription->hasOwner; });
    return std::vector<Listener>(subscriptions.begin(), subscriptions.end());
}

}  // namespace kw
