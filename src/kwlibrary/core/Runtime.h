#pragma once

#include "kwlibrary/core/KWRequire.h"
#include "platform/host/Engine.h"

namespace kw {

/// One run of the program, and the owner of all its state. Destroying it and making another on the
/// same host is a relaunch.
class Runtime {
public:
    Runtime(Host& host, const DisplayConfig& display) : engine_(host, display) {}

private:
    Engine engine_;
    ModuleRegistry modules_;
};

}  // namespace kw
