/*
 * Prints an uncaught error before its listeners hear of it.
 */
#include "platform/base/Console.h"

#include <cstdio>

namespace kw {

void Console::report(const ErrorEvent& error) {
    print(concat("Unhandled error: ", error.stackTrace));
    // A report that arrives while listeners run ends here, or a failing listener could recurse
    // endlessly.
    if (isReporting_) return;
    isReporting_ = true;
    unhandledError.emitGuarded(error);
    isReporting_ = false;
}

void printLine(std::string_view line) {
    if (Console::exists()) return console().print(line);
    std::puts(std::string(line).c_str());
}

}  // namespace kw
