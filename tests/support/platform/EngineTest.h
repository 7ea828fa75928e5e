#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/host/Engine.h"
#include "support/platform/HeadlessHost.h"

namespace kw::test {

/// A test on the headless host. It fails if an unhandled error occurs that it does not take.
class HostTest : public ::testing::Test {
protected:
    ~HostTest() override;

    /// The messages of the unhandled errors so far, which then count as expected.
    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }
    /// To be called for each new engine.
    void watchErrors();

    HeadlessHost host;

private:
    std::vector<std::string> errors_;
};

/// A test of the platform alone, with an engine already running.
class EngineTest : public HostTest {
protected:
    EngineTest() { restart(); }

    /// Replaces the engine, so that changes to the host's profile or audio output take effect.
    void restart();

private:
    std::optional<Engine> engine_;
};

}  // namespace kw::test
