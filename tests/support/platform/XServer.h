#pragma once

#include <sys/types.h>

#include <optional>

#include "support/platform/ScopedVariable.h"

namespace kw::test {

/// An X server of the test's own, named by DISPLAY for as long as this lives. The server picks a
/// display that no other server holds, so tests that run beside other X servers, or beside each
/// other, never share one, and none can end another's.
class XServer {
public:
    /// Fails the test where the server cannot be started.
    XServer();
    /// Ends the server.
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

private:
    pid_t server_ = -1;
    std::optional<ScopedVariable> display_;
};

}  // namespace kw::test
