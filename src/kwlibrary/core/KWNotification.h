#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "kwlibrary/core/KWRequire.h"
#include "platform/base/Signal.h"
#include "platform/base/Value.h"

namespace kw {

/// Posted just before a native full-screen interface takes over.
inline constexpr std::string_view kKWWillBlockUI = "kKWWillBlockUI";
/// Posted around a video advertisement, for which the game falls silent.
inline constexpr std::string_view kKWAdsWillStartVideo = "kKWAdsWillStartVideo";
inline constexpr std::string_view kKWAdsDidStopVideo = "kKWAdsDidStopVideo";

class NotificationCenter;

/// What a listener is told.
struct Notification {
    NotificationCenter& center;
    const std::vector<Value>& values;

    /// The first value, which is all that most notifications carry; nothing when there is none.
    Value payload() const { return values.empty() ? Value() : values.front(); }
};

/// Carries named messages between components that do not know each other.
///
/// A listener added during a delivery waits for the next one, and one removed before its turn is
/// skipped. Nothing checks for duplicates. `Listener::remove` deregisters one listener.
class NotificationCenter {
public:
    /// Answers nothing, or a value for the poster.
    using Callback = std::function<Value(const Notification&)>;

    /// Listens until `observer` is gone. `callback` is a member function or a lambda that takes a
    /// `const Notification&` or nothing, and returns a `Value` or nothing.
    template <class F>
    Listener registerListener(std::string_view name, Object& observer, F callback) {
        return add(name, &observer, toCallback(observer.whileAlive(std::move(callback))));
    }

    /// Listens for as long as the centre lives.
    template <class F>
    Listener registerListener(std::string_view name, F callback) {
        return add(name, nullptr, toCallback(std::move(callback)));
    }

    /// Removes every listener of the name. A delivery under way still finishes.
    void deregister(std::string_view name);

    /// Calls the name's listeners and returns what they answered, leaving out the nothings.
    std::vector<Value> notify(std::string_view name, const std::vector<Value>& values = {});

private:
    template <class F>
    static Callback toCallback(F callback) {
        return [callback = std::move(callback)](const Notification& note) mutable -> Value {
            if constexpr (!std::is_invocable_v<F&, const Notification&>) {
                return toCallback([&](const Notification&) { return callback(); })(note);
            } else if constexpr (std::is_void_v<decltype(callback(note))>) {
                callback(note);
                return {};
            } else {
                return callback(note);
            }
        };
    }

    Listener add(std::string_view name, Object* observer, Callback callback);
};

/// The default centre, shared by the whole program.
class KWNotification : public Service<KWNotification>, public NotificationCenter {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWNotification";
};

}  // namespace kw
