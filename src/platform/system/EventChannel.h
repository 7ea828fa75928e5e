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

}  // namespace kw
