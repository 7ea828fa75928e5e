#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kw {

/// A programming error. The event loop and `guarded` turn it into the unhandled-error event, and
/// the game goes on.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);

    /// The message, followed by the calls that were active where the error was made.
    const std::string& stackTrace() const { return stackTrace_; }

private:
    std::string stackTrace_;
};

[[noreturn]] void fail(std::string_view message);

/// Throws an `Error` with `message` unless `condition` holds.
inline void check(bool condition, std::string_view message) {
    if (!condition) fail(message);
}

/// Runs `call`. An exception goes no further than `console().unhandledError`, and gives false.
bool guarded(const std::function<void()>& call);

}  // namespace kw
