#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWContentStack.h"
#include "kwlibrary/core/Runtime.h"
#include "support/platform/EngineTest.h"

namespace kw::test {

/// A test of the whole game on the headless host. Nothing runs until `launch`, so a test can first
/// prepare the documents, the device and the configuration.
class GameTest : public HostTest {
protected:
    GameTest();

    /// Starts the game as `main` does and delivers the start event. A game that is running ends
    /// without warning, as a killed process ends. Let go of the old run's nodes first.
    void launch();
    /// Delivers the exit event, then launches.
    void relaunch();

    /// Runs `definitions` at every later launch, after the game has defined its modules and before
    /// any has loaded: the place to replace one.
    void define(std::function<void()> definitions);

    /// Replaces a service's configuration from the next launch on.
    template <class T>
    void setConfig(T value) {
        define([value] { defineServiceConfig([value] { return value; }); });
    }

    /// The main stack of the present run.
    KWContentStack& stack() const;

    /// The topmost content of that kind on the main stack, or null.
    template <class T>
    T* content() const {
        for (int position = stack().numContents(); position >= 1; --position) {
            if (auto* found = dynamic_cast<T*>(stack().peekContent(position).get())) return found;
        }
        return nullptr;
    }

    /// The game's own, until a test changes it.
    KWConfig config;

private:
    std::vector<std::function<void()>> definitions_;
    std::optional<Runtime> runtime_;
    Weak<KWContentStack> stack_;
};

}  // namespace kw::test
