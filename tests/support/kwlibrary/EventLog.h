#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "platform/system/EventChannel.h"

namespace kw::test {

/// Records the program-wide events of one type, for as long as it and the runtime live.
template <class Event>
class EventLog : public virtual Object {
public:
    EventLog() {
        globalEvents<Event>().listen(*this,
                                     [this](const Event& event) { events.push_back(event); });
    }

    /// What `describe`, a function or a member, gives for each event so far. Empties the log.
    template <class F>
    auto take(F describe) {
        std::vector<std::decay_t<std::invoke_result_t<F, const Event&>>> described;
        for (const Event& event : std::exchange(events, {})) {
            described.push_back(std::invoke(describe, event));
        }
        return described;
    }

    std::vector<Event> events;
};

}  // namespace kw::test
