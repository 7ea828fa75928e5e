/*
 * Covers the debugging aids: the logger, the performance overlay, the leak detector and the
 * queries about a node's listeners. Output is read back from the host's console and its log file,
 * or from the nodes that appear on the stage. Time is advanced by hand, which makes delayed
 * overlays and reports repeatable.
 */
#include "kwlibrary/core/KWDebug.h"
#include "kwlibrary/core/KWLeakDetector.h"
#include "kwlibrary/core/KWLogger.h"
#include "kwlibrary/core/KWObjectListeners.h"
#include "kwlibrary/core/KWScreenDimensions.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Text.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

using DiagnosticsTest = LibraryTest;

TEST_F(DiagnosticsTest, TheLoggerWritesOnlyInDebugBuildsAndKeepsTablesOutOfTheFile) {
    KWLogger::error("unheard");
    EXPECT_THAT(host.consoleLines, IsEmpty());
    EXPECT_EQ(host.readDocument("log.txt"), std::nullopt);

    config.configKW.debug = true;
    // The relaunch follows the config change so that the logger starts afresh with debug switched
    // on.
    relaunch();
    // An unset value ends the list, so "dropped" is not written. Each value before it gets its own
    // number: "low" is 1 and 3 is 2.
    KWLogger::log(kLoggerCritical, "low", 3, Value(), "dropped");
    // Without a level the first value is logged as INFO and the one after it is ignored.
    KWLogger::log("no level", "dropped");
    KWLogger::warning(Value::record());
    EXPECT_THAT(host.consoleLines,
                ElementsAre("", "CRITICAL:1: low", "CRITICAL:2: 3", "", "INFO:1: no level", "",
                            StartsWith("WARNING:1: printTable call :\n")));
    // The file receives the bare values without level or number, and the record passed to the
    // warning reaches the console only.
    EXPECT_EQ(host.readDocument("log.txt"), "low\n3\nno level\n");
}

TEST_F(DiagnosticsTest, OneOverlayJoinsTheStageLateAndShowsTheFrameRate) {
    KWDebug::shared().showFPS(OverlayPosition::Top, OverlayPosition::Right);
    KWDebug::shared().showFPS();
    // At 199 ms the stage is still empty. The second request must not lead to a second overlay
    // once the first has joined.
    host.advance(199);
    EXPECT_EQ(stage().root().numChildren(), 0);
    host.advance(1000);
    ASSERT_EQ(stage().root().numChildren(), 1);

    const auto& overlay = dynamic_cast<Group&>(*stage().root().childAt(1));
    const auto textAt = [&](int i) { return dynamic_cast<Text&>(*overlay.childAt(i)).text(); };
    // Child 1 spans the whole overlay, 105 by 45 units in the top right corner, and the three
    // texts follow as children 2 to 4.
    EXPECT_EQ(overlay.childAt(1)->contentBounds(),
              (Bounds{screenRight() - 105, screenTop(), screenRight(), screenTop() + 45}));
    EXPECT_EQ(textAt(2), "Tex: 0 mb");
    EXPECT_EQ(textAt(3), "FPS: 60 (min: 60)");
    EXPECT_THAT(textAt(4), StartsWith("Mem: "));
}

TEST_F(DiagnosticsTest, TheLeakDetectorListsWhatIsStillInMemory) {
    auto freed = make<Object>();
    const auto untracked = make<Object>();
    const auto leaked = stage().root().add<Group>();
    std::vector<const Object*> listed;
    KWLeakDetector detector;
    // The list holds its own references, but they end with the loop, so the reset below really
    // frees the first object. The last object is tracked twice on purpose.
    for (const Ref<Object>& object : {freed, untracked, Ref<Object>(leaked), Ref<Object>(leaked)}) {
        detector.track(object);
    }
    detector.untrack(*untracked);
    freed.reset();
    // Leaving the stage does not free the group, as the test still holds a reference. That makes
    // it the leak to be found.
    leaked->removeSelf();

    detector.start({.print = [&](const Object& object) { listed.push_back(&object); }});
    detector.start({.delay = 1});
    host.advance(1000);
    detector.stop();
    host.advance(1000);
    // An object tracked twice is listed twice, while the freed and the untracked ones are absent.
    EXPECT_THAT(listed, ElementsAre(leaked.get(), leaked.get()));
    EXPECT_EQ(host.timesPrinted("= KWLeakDetector  END  = : "), 2);
}

TEST_F(DiagnosticsTest, TellsWhoListensToANode) {
    Group node;
    Listener owned = node.touch.listen(node, [] { return true; });
    const Listener plain = node.touch.listen([](const TouchEvent&) { return true; });
    EXPECT_TRUE(hasListenerForEvent(node, "touch"));
    EXPECT_FALSE(hasListenerForEvent(node, "tap"));
    // Plain function listeners are listed before those bound to an object, although the bound one
    // was added first.
    EXPECT_THAT(getListenersForEvent(node, "touch"), ElementsAre(plain, owned));

    owned.remove();
    EXPECT_FALSE(isListenerOnObject(node, "touch", owned));
    EXPECT_TRUE(isListenerOnObject(node, "touch", plain));
}

}  // namespace
}  // namespace kw::test
