#pragma once

#include <limits>
#include <string_view>

#include "platform/scene/Node.h"

namespace kw {

enum class SwipeDirection { Left, Right, Up, Down };

/// The touch event that made a swipe. A diagonal one makes two, the horizontal first.
struct SwipeEvent : TouchEvent {
    static constexpr std::string_view name = "swipe";

    SwipeDirection direction = SwipeDirection::Left;
};

struct SwipeParams {
    /// A touch that ends swipes along each axis on which it averaged this many units a second.
    double speedSensitivity = 100;
    /// A touch swipes at once when it has moved further than this. The rest of it is ignored.
    double xLimit = std::numeric_limits<double>::infinity();
    double yLimit = std::numeric_limits<double>::infinity();
};

/// Gives any node swipe events in four directions.
///
///     KWSwipe::addSwipeEventListener(*page);
///     KWSwipe::swipeEvents(*page).listen(*this, &Book::turnPage);
namespace KWSwipe {

inline constexpr std::string_view kModulePath = "kwlibrary.KWSwipe";

/// Starts watching the node's touches, which it never consumes. Does nothing the second time.
void addSwipeEventListener(Node& object, const SwipeParams& params = {});
/// Stops watching. Those who listen to `swipeEvents` stay subscribed.
void removeSwipeEventListener(Node& object);
bool hasSwipeEventListener(const Node& object);

/// The node's own swipe event.
Signal<const SwipeEvent&>& swipeEvents(Node& object);

}  // namespace KWSwipe

}  // namespace kw
