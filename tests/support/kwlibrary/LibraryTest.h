#pragma once

#include <functional>
#include <optional>

#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/Runtime.h"
#include "support/platform/EngineTest.h"

namespace kw::test {

/// A test of the library without the game. A runtime is up, with every library module defined and
/// none loaded: each loads when the test first uses it.
class LibraryTest : public HostTest {
protected:
    LibraryTest();

    /// Ends the runtime without warning, as a killed process ends, and starts another over the same
    /// documents. Changes to `config` and to the host's profile take effect. Let go of the old
    /// run's nodes first.
    void relaunch();

    /// Defines a service's configuration for this run and those after it.
    template <class T>
    void setConfig(T value) {
        define([value] { defineServiceConfig([value] { return value; }); });
    }

    /// Runs `definitions` now and at every relaunch, before any module has loaded.
    void define(std::function<void()> definitions);

    KWConfig config;

private:
    std::vector<std::function<void()>> definitions_;
    std::optional<Runtime> runtime_;
};

}  // namespace kw::test
