#pragma once

#include <functional>
#include <map>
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

/// A notification's name followed by phase names, the outermost first.
using PhasePath = std::vector<std::string>;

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

    /// One entry of a definition: a name or phase, with a lambda or with the phases below it.
    ///
    ///     center.registerListeners(*this, {{"didBuy", [this] { refresh(); }},
    ///                                      {"social", {{"userInfo", [this] { greet(); }}}}});
    struct Branch {
        template <class F>
        requires std::is_invocable_v<F&, const Notification&> || std::is_invocable_v<F&> Branch(
            std::string_view branchName, F leaf)
            : name(branchName), callback(toCallback(std::move(leaf))) {}
        Branch(std::string_view branchName, std::vector<Branch> branches)
            : name(branchName), phases(std::move(branches)) {}

        std::string name;
        Callback callback;
        std::vector<Branch> phases;
    };
    using Definition = std::vector<Branch>;

    /// Listens until `observer` is gone. `callback` is a member function or a lambda that takes a
    /// `const Notification&` or nothing, and returns a `Value` or nothing.
    template <class F>
    Listener registerListener(std::string_view name, Object& observer, F callback) {
        return add({std::string(name)}, &observer,
                   toCallback(observer.whileAlive(std::move(callback))));
    }

    /// Listens for as long as the centre lives.
    template <class F>
    Listener registerListener(std::string_view name, F callback) {
        return add({std::string(name)}, nullptr, toCallback(std::move(callback)));
    }

    /// Registers a listener or a phase tree for each name. A tree answers only phase paths, with
    /// the first leaf that lies on the path. Throws when a tree has the same phase twice.
    Listeners registerListeners(Object& observer, const Definition& definition);
    Listeners registerListeners(const Definition& definition);

    /// Removes the leaves at exactly `path` that belong to `observer` or to nobody.
    void deregisterLeaf(const PhasePath& path, const Object* observer = nullptr);
    /// Removes every listener of the name. A delivery under way still finishes.
    void deregister(std::string_view name);

    /// Calls the name's listeners and returns what they answered, leaving out the nothings.
    std::vector<Value> notify(std::string_view name, const std::vector<Value>& values = {});
    /// Calls the listeners of the path's name, and then the leaves that lie on the path.
    std::vector<Value> notifyPath(const PhasePath& path, const std::vector<Value>& values = {});

    /// A function that posts `name` with the values that it is given. The centre must outlive it.
    std::function<std::vector<Value>(const std::vector<Value>&)> signal(std::string name);

    /// How many listeners and leaves are alive, over all names.
    int listenerCount() const;

private:
    /// A tree is kept as its leaves, each with the phases that lead to it.
    struct Entry;
    using Entries = std::vector<Ref<Entry>>;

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

    Listener add(const PhasePath& path, Object* observer, Callback callback);
    void addBranches(const Definition& branches, const PhasePath& above, Object* observer,
                     Listeners& added);
    /// The name's living entries, as they are now.
    Entries snapshot(std::string_view name);
    static void deliver(const Entries& entries, const Notification& note,
                        std::vector<Value>& results);

    std::map<std::string, Entries, std::less<>> registry_;
};

/// The default centre, shared by the whole program.
class KWNotification : public Service<KWNotification>, public NotificationCenter {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWNotification";
};

}  // namespace kw
