#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/Current.h"
#include "platform/base/Format.h"
#include "platform/base/Signal.h"

namespace kw {

/// The "unhandledError" event.
struct ErrorEvent {
    std::string errorMessage;
    std::string stackTrace;
};

/// Where printed lines and errors that nobody caught end up.
class Console : public Current<Console> {
public:
    using Output = std::function<void(std::string_view line)>;

    explicit Console(Output output) : output_(std::move(output)) {}

    void print(std::string_view line) const { output_(line); }

    /// Prints the error and emits `unhandledError`. An error in a listener is only printed.
    void report(const ErrorEvent& error);

    Signal<const ErrorEvent&> unhandledError;

private:
    Output output_;
    bool isReporting_ = false;
};

inline Console& console() {
    return Console::current();
}

/// Prints a line on the engine's console, or on standard output when no engine runs.
void printLine(std::string_view line);

/// Prints the arguments, joined as by `concat`, as one line.
void print(const auto&... arguments) {
    printLine(concat(arguments...));
}

}  // namespace kw
