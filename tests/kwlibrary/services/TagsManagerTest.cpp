/*
 * Checks how tuned values from a tag container are laid over defaults merged from JSON files. The
 * fixture writes the default files and starts the library with a scripted container and recording
 * analytics. The tests then change the container's values and read them back through the manager,
 * which falls back to the defaults and reports a mismatch to analytics.
 */
#include "kwlibrary/services/KWTagsManager.h"
#include "platform/base/Json.h"
#include "support/kwlibrary/LibraryTest.h"
#include "support/kwlibrary/RecordingAnalytics.h"
#include "support/kwlibrary/ScriptedTags.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;

class Tags : public LibraryTest {
protected:
    Tags() {
        // The documents stand in for the resources, which cannot be written.
        host.resourcePath = host.documentPath("");
        host.writeDocument("first.json", R"({"packs": {"five": {"stars": 30}}, "motto": "old",
                                             "lives": 3, "isHard": true})");
        host.writeDocument("second.json",
                           R"({"packs": {"seven": {"stars": 60}}, "motto": "calm"})");
        // Later files win and tables are merged key by key: packs ends up with both five and
        // seven, and motto is "calm" rather than "old". The listed file that does not exist is
        // passed over.
        setConfig(KWTagsManagerConfig{.googleId = "box",
                                      .fileList = {"first.json", "missing.json", "second.json"}});
        relaunch();
    }

    static KWTagsManager& tags() { return KWTagsManager::shared(); }

    // Member initializers run before the constructor's body, so both plugins are in place when it
    // calls relaunch().
    Ref<ScriptedTags> container = addPlugin<ScriptedTags>(host);
    Ref<RecordingAnalytics> analytics = addPlugin<RecordingAnalytics>(host);
};

TEST_F(Tags, TheMergedDefaultsServeWhileTheContainerIsNotReady) {
    container->isReady = false;
    container->values = Value::record({{"packs", R"({"five": {"stars": 1}})"}, {"lives", 9}});
    const Value packs = tags().getTable("packs");
    // The write has no effect: the table is encoded below with its default of 30 for five.
    packs.set("five", 0);

    EXPECT_EQ(container->openedContainer, "box");
    EXPECT_EQ(json::encode(packs), R"({"five":{"stars":30},"seven":{"stars":60}})");
    EXPECT_EQ(tags().getString("motto"), "calm");
    EXPECT_EQ(tags().getNumber("lives"), 3);
    EXPECT_EQ(tags().getBoolean("isHard"), true);
    // A container that is not ready is no mismatch, so nothing is reported.
    EXPECT_THAT(analytics->calls, IsEmpty());
}

TEST_F(Tags, WhateverDoesNotFitTheDefaultsShapeIsReplacedAndReported) {
    struct Case {
        const char* tuned;
        double stars;
        // Null where no report is expected, otherwise the end of the single report.
        const char* complaint;
    };
    // Text that does not decode to a table gives way to the defaults silently, while a table of
    // the wrong shape is reported with the key at fault. The tuned tables all lack 'seven' as
    // well, but that goes unreported, since just 'five' and its stars are read.
    for (const auto& [tuned, stars, complaint] :
         {Case{R"({"five": {"stars": 40}})", 40, nullptr},
          {"not JSON", 30, nullptr},
          {"7", 30, nullptr},
          {"{}", 30, "for 'five'. Expected 'table' got 'nil'"},
          {R"({"five": 40})", 30, "for 'five'. Expected 'table' got 'number'"},
          {R"({"five": {}})", 30, "for 'stars'. Expected 'number' got 'nil'"},
          {R"({"five": {"stars": "%s"}})", 30, "for 'stars'. Expected 'number' got 'string'"}}) {
        SCOPED_TRACE(tuned);
        container->values.set("packs", tuned);
        analytics->calls.clear();
        EXPECT_EQ(tags().getTable("packs")["five"]["stars"], stars);
        if (complaint) {
            EXPECT_THAT(analytics->calls, ElementsAre(EndsWith(complaint)));
        } else {
            EXPECT_THAT(analytics->calls, IsEmpty());
        }
    }
}

TEST_F(Tags, AKeyThatOnlyTheContainerHasIsReadButNotListed) {
    container->values.set("packs", R"({"nine": 1, "five": {"name": "Five"}})");
    container->values.set("extra", "{}");
    const Value packs = tags().getTable("packs");

    EXPECT_EQ(packs["nine"], 1);
    // The top level lists the keys of the defaults, so "nine" is absent although it can be read.
    // Inside "five" the container's own "name" does appear, next to the default 30 for the stars
    // it lacks.
    EXPECT_EQ(json::encode(packs), R"({"five":{"name":"Five","stars":30},"seven":{"stars":60}})");
    // Without a default there is no shape to check against, so asking for the table throws even
    // though the container holds a valid one.
    EXPECT_THAT([] { tags().getTable("extra"); },
                ::testing::ThrowsMessage<Error>(
                    "Default value with wrong type. Expected 'table', got 'nil'"));
}

TEST_F(Tags, PlainValuesAreTheContainersOwnButForAnEmptyText) {
    KWGTM::shared().pushString("motto", "");
    KWGTM::shared().pushBoolean("isHard", false);
    KWGTM::shared().pushNumber("lives", "nine");

    EXPECT_EQ(tags().getString("motto"), "calm");
    EXPECT_EQ(tags().getBoolean("isHard"), false);
    // The rejected push leaves the container without the number, and the default of 3 does not
    // step in. A pushed false is likewise kept and not taken for a missing value.
    EXPECT_EQ(tags().getNumber("lives"), std::nullopt);
    EXPECT_EQ(host.timesPrinted("Argument #2 to pushNumber should be a number"), 1);
}

}  // namespace
}  // namespace kw::test
