#pragma once

#include "platform/base/Error.h"

namespace kw {

/// Makes the one living `T` reachable from anywhere, for as long as its owner keeps it.
///
/// The engine and the runtime own all state; this is only the way to it, so that a button need not
/// be handed the stage, the clock and the mixer.
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static bool exists() { return instance_ != nullptr; }

    static T& current() {
        check(exists(), "This needs a running engine");
        return static_cast<T&>(*instance_);
    }

protected:
    Current() {
        check(!exists(), "Only one engine can run at a time");
        instance_ = this;
    }
    ~Current() { instance_ = nullptr; }

private:
    static inline constinit Current* instance_ = nullptr;
};

}  // namespace kw
