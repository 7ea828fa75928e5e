#pragma once

#include "platform/base/Facilities.h"
#include "platform/base/Signal.h"

namespace kw {

/// The events that anybody may hear. Each is a struct, whose type stands for its name:
/// `globalEvents<LivesEvent>().listen(*this, &Hud::showLives)`.
template <class Event>
Signal<const Event&>& globalEvents() {
    struct Channel : virtual Object {
        Signal<const Event&> signal;
    };
    return facility<Channel>().signal;
}

template <class Event>
void dispatchGlobal(const Event& event) {
    globalEvents<Event>().emit(event);
}

}  // namespace kw
