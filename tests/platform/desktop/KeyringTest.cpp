/*
 * Checks that a keyring without a service behind it reports failure through each callback, in the
 * order of the calls.
 */
#include "platform/base/Format.h"
#include "platform/desktop/Keyring.h"
#include "platform/time/EventLoop.h"
#include "support/platform/EngineTest.h"
#include "support/platform/ScopedVariable.h"

namespace kw::test {
namespace {

using KeyringTest = EngineTest;

TEST_F(KeyringTest, WhereNoneAnswersEveryCallFailsLaterAndInOrderAndTheLoopRestsAgain) {
    const ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    std::vector<std::string> answers;
    Keyring keyring;
    keyring.write("token", "s3cret",
                  [&](bool isDone) { answers.push_back(concat("write ", isDone)); });
    keyring.read("token", [&](const auto& secret) { answers.push_back(secret.value_or("none")); });
    keyring.remove("token", [&](bool isDone) { answers.push_back(concat("remove ", isDone)); });
    // No callback may run inside the call itself; the answers come from the loop.
    EXPECT_TRUE(answers.empty());

    ASSERT_TRUE(host.waitUntil([&] { return answers.size() == 3; }));
    EXPECT_THAT(answers, ::testing::ElementsAre("write false", "none", "remove false"));
    // A poll listener left behind would keep the loop from sleeping.
    EXPECT_TRUE(eventLoop().poll.isEmpty());
}

}  // namespace
}  // namespace kw::test
