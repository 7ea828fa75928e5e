#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/base/Facilities.h"
#include "platform/base/Signal.h"
#include "platform/base/Value.h"

namespace kw {

/// Program-wide events by name, each a record of fields.
class EventChannel : public virtual Object {
public:
    Signal<const Value&>& named(std::string_view name) { return signals_[std::string(name)]; }

    /// Writes `name` into the record and delivers it to that name's listeners.
    void dispatch(std::string_view name, const Value& event) {
        event.set("name", name);
        named(name).emit(event);
    }

private:
    std::map<std::string, Signal<const Value&>> signals_;
};

inline EventChannel& eventChannel() {
    return facility<EventChannel>();
}

/// The program-wide events that are a struct, whose type stands for their name:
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
