/*
 * Raises errors with a stack trace and catches them at the boundary that `guarded` draws. The
 * trace is taken in the constructor of `Error`, because unwinding has discarded those calls by the
 * time a handler runs.
 */
#include "platform/base/Error.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "platform/base/Console.h"

namespace kw {

namespace {

constexpr int kMaxTracedCalls = 24;

std::string activeCalls() {
    std::array<void*, kMaxTracedCalls> addresses{};
    const int count = backtrace(addresses.data(), kMaxTracedCalls);
    // The names come as one allocated block, freed once as a whole.
    const std::unique_ptr<char*[], void (*)(void*)> names(
        backtrace_symbols(addresses.data(), count), std::free);

    std::string trace = "\nstack traceback:";
    // Entry 0 is `activeCalls` itself. `names` is null when the allocation failed.
    for (int i = 1; names && i < count; ++i) {
        trace += concat("\n\t", names[i]);
    }
    return trace;
}

void report(const ErrorEvent& error) {
    if (Console::exists()) return console().report(error);
    printLine(error.stackTrace);
}

}  // namespace

Error::Error(const std::string& message)
    : std::runtime_error(message), stackTrace_(message + activeCalls()) {}

void fail(std::string_view message) {
    throw Error(std::string(message));
}

bool guarded(const std::function<void()>& call) {
    try {
        call();
        return true;
    } catch (const Error& error) {
        report({error.what(), error.stackTrace()});
    } catch (const std::exception& error) {
        // Other exceptions carry no trace, so this one shows the calls around the handler.
        report({error.what(), error.what() + activeCalls()});
    }
    return false;
}

}  // namespace kw
