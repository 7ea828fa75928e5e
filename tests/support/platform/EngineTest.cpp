/*
 * Gathers unhandled error messages and fails the test at teardown if some remain; each new engine
 * needs its listener attached again.
 */
#include "support/platform/EngineTest.h"

#include "platform/base/Console.h"

namespace kw::test {

HostTest::~HostTest() {
    EXPECT_THAT(errors_, ::testing::IsEmpty()) << "Unhandled errors";
}

void HostTest::watchErrors() {
    console().unhandledError.listen(
        [this](const ErrorEvent& error) { errors_.push_back(error.errorMessage); });
}

void EngineTest::restart() {
    engine_.emplace(host, standardDisplay());
    watchErrors();
}

}  // namespace kw::test
