/*
 * Exercises the library's free helper functions against a simulated host. A test sets the host's
 * clock, files or configuration, calls a helper, and compares the result with the returned value,
 * the files, the last touch event or the lines printed on the console. Configuration takes effect
 * through a relaunch, so a test that changes it must relaunch before it calls the helper. The
 * expected values are worked out by hand, so a change of format, rounding or numbering shows up
 * here first.
 */
#include <cerrno>

#include "kwlibrary/core/KWScreenDimensions.h"
#include "kwlibrary/core/KWUtil.h"
#include "kwlibrary/core/PrintTable.h"
#include "platform/base/Random.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Stage.h"
#include "platform/time/Calendar.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

using KWUtilTest = LibraryTest;

TEST_F(KWUtilTest, SeedsTheGeneratorFromTheReversedMilliseconds) {
    // The clock reads 1781524123456.5 ms. The half is cut off, the digits are reversed to
    // 6543214251871, and the first six make the seed. Rounding up would give 754321 instead.
    EXPECT_EQ(seedFromClock(1781524123.4565), 654321);
    // The reversed digits begin with 001000, and the leading zeros vanish in the number.
    EXPECT_EQ(seedFromClock(1781524000.1005), 1000);

    host.setWallClock(1781524123.4565);
    KWUtil::shared();
    // The sixth number of a generator with this seed must be the first one that a game draws, so
    // creating the singleton both seeds the shared generator and throws five numbers away.
    Random expected(654321);
    for (int discarded = 0; discarded < 5; ++discarded)
        expected.unit();
    EXPECT_EQ(rng().unit(), expected.unit());
}

TEST_F(KWUtilTest, SafeCallTurnsAnErrorIntoTheEvent) {
    // Bound arguments come before those of the call: 5 - 3, not 3 - 5.
    EXPECT_EQ(safeCall(kw::bind(std::minus<int>(), 5), 3), 2);
    EXPECT_TRUE(safeCall(kfEmpty, 1, "two"));
    EXPECT_EQ(safeCall([]() -> int { fail("broken"); }), std::nullopt);
    // A function object without a target counts as a failed call too. It leaves the second error
    // below, whose text is not pinned.
    EXPECT_FALSE(safeCall(std::function<void()>()));
    EXPECT_THAT(takeErrors(), ElementsAre("broken", ::testing::_));
}

TEST_F(KWUtilTest, SplitDropsOnlyTheOuterEmptyPieces) {
    using Pieces = std::vector<std::string>;
    // The separator "%." stands for a plain dot, which is why "a%b" stays whole. One empty piece
    // is dropped at either end and no more: "..a" splits into "", "" and "a" and keeps the second
    // "". For "." both pieces are outer ones, so nothing is left.
    const std::pair<const char*, Pieces> cases[] = {
        {".a..b.", {"a", "", "b"}}, {"..a", {"", "a"}}, {"a%b", {"a%b"}}, {".", {}}, {"", {}}};
    for (const auto& [text, pieces] : cases) {
        EXPECT_EQ(split(text, "%."), pieces) << text;
    }
    // Here the separator is taken as a whole, so the space after the comma does not end up in the
    // second piece.
    EXPECT_EQ(stringSplit("a, b", ", "), (Pieces{"a", "b"}));
    EXPECT_THROW(split("a", ""), Error);
}

TEST_F(KWUtilTest, KeysCountWithinTheirGroupOrInADebugBuildAreTheirNames) {
    const Value colors = newKeyGroup("colors");
    // "colors" was the first group, so this one gets 2.
    EXPECT_EQ(newKeyGroup("sizes"), 2);
    // Braces evaluate from left to right, which makes the numbers predictable. "red" is 1 again
    // because its group counts apart from the keys that name no group.
    EXPECT_THAT((std::vector{newKey("a"), newKey("b"), newKey("red", colors)}),
                ElementsAre(1, 2, 1));

    config.configKW.debug = true;
    relaunch();
    // In a debug build the group is a string, so the next call can pass its name directly.
    EXPECT_EQ(newKeyGroup("colors"), "colors");
    EXPECT_EQ(newKey("red", "colors"), "red");
}

TEST_F(KWUtilTest, ACopyThatFailsLeavesTheDestinationAlone) {
    const auto copy = [](std::string_view source, bool overwrite) {
        return copyFile(source, Directory::Documents, "to", Directory::Documents, overwrite);
    };
    // The explicit length keeps the text from ending at the zero byte. That byte and the line
    // break would reveal a copy that treats the data as text.
    const std::string bytes("a\0\r\nb", 5);
    host.writeDocument("from", bytes);
    host.writeDocument("to", "precious");
    EXPECT_EQ(copy("absent", true), CopyResult::NoSource);
    EXPECT_EQ(copy("from", false), CopyResult::AlreadyThere);
    // Copying a file onto itself reports success and must not empty it; the check after the loop
    // would notice.
    EXPECT_EQ(copy("to", true), CopyResult::Copied);

    // Each row holds the step to break, the end of the path it breaks on, and the message
    // expected. Opening and writing fail on "to-new", not on "to": the data goes into a
    // neighbouring file first, so a half-written copy cannot damage the destination.
    const std::tuple<FileStep, const char*, const char*> faults[] = {
        {FileStep::Read, "/from", "read error!"},
        {FileStep::Open, "/to-new", "writeFileName open error!"},
        {FileStep::Write, "/to-new", "write error!"}};
    for (const auto& fault : faults) {
        host.fileFault = [fault](FileStep step, const std::string& path) {
            // Step and path must both match. Any other file operation gets 0, which means no
            // error.
            return step == std::get<0>(fault) && path.ends_with(std::get<1>(fault)) ? EIO : 0;
        };
        EXPECT_EQ(copy("from", true), CopyResult::Failed);
        EXPECT_EQ(host.consoleLines.back(), std::get<2>(fault));
    }
    EXPECT_EQ(host.readDocument("to"), "precious");

    host.fileFault = nullptr;
    EXPECT_EQ(copy("from", true), CopyResult::Copied);
    EXPECT_EQ(host.readDocument("to"), bytes);
}

TEST_F(KWUtilTest, ReadsATimeStampWithItsOffset) {
    const double local = toWallSeconds({2026, 6, 15, 12, 30, 9});
    // The offset is counted in seconds on top of the plain reading: +01:30 is 90 * 60 = 5400, and
    // -0500, written without a colon, is 5 * 3600 = 18000 less. The fraction .250 does not count.
    EXPECT_EQ(makeTimeStamp("2026-06-15T12:30:09Z"), local);
    EXPECT_EQ(makeTimeStamp("2026-06-15T12:30:09.250+01:30"), local + 5400);
    EXPECT_EQ(makeTimeStamp("2026-06-15T12:30:09-0500"), local - 18000);
    // The time, the zone or a part of the zone is lacking here. Such a text gives no value at all
    // instead of a partly read one.
    for (const char* malformed :
         {"", "2026-06-15", "2026-06-15T12:30:09", "2026-06-15T12:30:09+1"}) {
        EXPECT_EQ(makeTimeStamp(malformed), std::nullopt) << malformed;
    }
}

TEST_F(KWUtilTest, DepressButtonSlidesTheFingerOffAndDropsTheFocus) {
    const auto button = stage().root().add<Rect>({.width = 10, .height = 10});
    TouchEvent last;
    button->touch.listen([&](const TouchEvent& event) {
        last = event;
        // Takes the focus as a real button would, so that the last check can tell whether it was
        // given up.
        if (event.phase == TouchPhase::Began) stage().setFocus(*button, event.id);
        return true;
    });
    const TouchId finger = host.touchDown({1, 1});
    depressButton(*button);
    EXPECT_EQ(last.phase, TouchPhase::Moved);
    // The 5 is half the button's height. One screen height more puts the finger far outside the
    // button, so letting go there does not count as a press.
    EXPECT_EQ(last.y, 5 + screenHeight());
    EXPECT_EQ(stage().focus(finger), nullptr);
}

TEST_F(KWUtilTest, PrintTableIndentsNestedTablesAndNamesOneThatItHasListed) {
    // The same record hangs under two keys. It is written out under "b", and under "d" it appears
    // as a starred name, which also keeps a table that contains itself from being printed
    // endlessly.
    const Value inner = Value::record({{"c", "x"}});
    const Value outer = Value::record({{"a", 1}, {"b", inner}, {"d", inner}});
    printTable(outer);
    EXPECT_THAT(host.consoleLines, ElementsAre(format("printTable call :\n"
                                                      "    %s {\n"
                                                      "        [\"a\"] = 1,\n"
                                                      "        [\"b\"] = %s {\n"
                                                      "            [\"c\"] = \"x\",\n"
                                                      "        },\n"
                                                      "        [\"d\"] = %s {\n"
                                                      "            *%s\n"
                                                      "        },\n"
                                                      "    }",
                                                      outer.toString(), inner.toString(),
                                                      inner.toString(), inner.toString())));

    // A custom indent is repeated once per level, hence three marks at the third level. A negative
    // size removes the indentation. In the last row the brace after four spaces belongs to the
    // outer table, so its entries are all gone, the nested tables included.
    const std::pair<PrintTableOptions, const char*> cases[] = {
        {{.maxDepth = 1, .customIndent = "~"}, "\n~~~(max depth limit reached)\n"},
        {{.skipKeys = {"b"}, .indentSize = -1}, "\n[\"b\"] = (skipped),\n"},
        {{.skipValues = {inner}}, " { (skipped) },\n"},
        {{.dontPrintNonChildren = true}, " {\n    }"}};
    for (const auto& [options, expected] : cases) {
        EXPECT_THAT(dumpTable(outer, options), ElementsAre(HasSubstr(expected)));
    }
}

TEST_F(KWUtilTest, ALongDumpComesInSeveralOutputs) {
    // The table's opening line and its 6999 entries make 7000 lines. The split falls right after
    // them, so the closing brace stands alone under a header of its own.
    EXPECT_THAT(dumpTable(Value::list(std::vector<Value>(6999, 0))),
                ElementsAre(StartsWith("printTable call :\n"), "printTable call (cont.) :\n    }"));
}

}  // namespace
}  // namespace kw::test
