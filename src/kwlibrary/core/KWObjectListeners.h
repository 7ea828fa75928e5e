#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Node.h"

namespace kw {

// Questions about who listens to a node's "touch" and "tap" events, and to a sprite's "sprite".

bool hasListenerForEvent(Node& object, std::string_view eventName);
bool isListenerOnObject(Node& object, std::string_view eventName, const Listener& listener);
/// Plain functions first, then the listeners that have an owner.
std::vector<Listener> getListenersForEvent(Node& object, std::string_view eventName);

}  // namespace kw
