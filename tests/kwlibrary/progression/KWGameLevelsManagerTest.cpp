#include "kwlibrary/progression/KWGameLevelsManager.h"
#include "platform/base/Json.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

using KWGameLevelsManagerTest = LibraryTest;

constexpr const char* kSettingsFile = "KWSettingsFile.json";

KWGameLevelsManager threeLevels() {
    return KWGameLevelsManager(
        {.key = "world", .levels = {{.name = "cave"}, {.name = "lake", .locked = true}, {}}});
}

TEST_F(KWGameLevelsManagerTest, LocksBarOnlyTheStepsAndProgressOutlivesTheRun) {
    auto levels = threeLevels();
    const auto sameKey = threeLevels();
    EXPECT_FALSE(levels.goToPreviousLevel(true));
    EXPECT_FALSE(levels.goToNextLevel(false));
    EXPECT_TRUE(levels.goToNextLevel(true));
    EXPECT_EQ(sameKey.getLevel()->index, 2);
    EXPECT_FALSE(sameKey.getLevel()->locked);

    levels.setLevelLockedByName("cave", true);
    levels.setLevelLockedByName("nowhere", true);
    EXPECT_FALSE(levels.goToPreviousLevel(false));
    levels.setLevel("cave");
    EXPECT_EQ(levels.getLevel()->index, 1);
    levels.setLevel(3);
    EXPECT_FALSE(levels.goToNextLevel(true));

    relaunch();
    levels = threeLevels();
    EXPECT_EQ(levels.getLevel()->index, 3);
    EXPECT_TRUE(levels.getLevelForName("cave")->locked);
    EXPECT_FALSE(levels.getLevelForName("lake")->locked) << "what is saved wins";
}

TEST_F(KWGameLevelsManagerTest, KnowsTheEndsOfItsList) {
    auto levels = threeLevels();
    EXPECT_EQ(levels.getLevelForIndex(1)->previousIndex, std::nullopt);
    EXPECT_EQ(levels.getLevelForIndex(1)->nextIndex, 2);
    EXPECT_EQ(levels.getLevelForIndex(3)->previousIndex, 2);
    EXPECT_EQ(levels.getLevelForIndex(3)->nextIndex, std::nullopt);
    EXPECT_FALSE(levels.getLevelForName("nowhere"));
    EXPECT_THAT([&] { levels.setLevel("nowhere"); },
                ::testing::ThrowsMessage<Error>("ERROR : KWGameLevelsManager : setLevel - number "
                                                "expected got nil instead."));
    levels.setLevel(4);
    EXPECT_FALSE(levels.getLevel());

    KWGameLevelsManager empty;
    EXPECT_FALSE(empty.getLevel());
    EXPECT_FALSE(empty.goToNextLevel(true));
}

TEST_F(KWGameLevelsManagerTest, ADamagedValueCostsOnlyItself) {
    const std::string fresh = R"([{"locked":false},{"locked":true},{"locked":false}])";
    const struct {
        std::string saved;
        int currentLevel;
        std::string levels;
    } kCases[] = {
        {R"("text")", 1, fresh},
        {R"([1,2])", 1, fresh},
        {R"({"currentLevel":3,"levels":7})", 3, fresh},
        {R"({"currentLevel":2.5})", 1, fresh},
        {R"({"currentLevel":4,"levels":[5,{"locked":"no","stars":2},{"locked":true}]})", 1,
         R"([{"locked":false},{"locked":true,"stars":2},{"locked":true}])"},
        {R"({"currentLevel":2,"levels":[null,{"locked":false},null,{"stars":3}]})", 2,
         R"([{"locked":false},{"locked":false},{"locked":false},{"stars":3}])"},
    };
    for (const auto& [saved, currentLevel, levels] : kCases) {
        SCOPED_TRACE(saved);
        host.writeDocument(kSettingsFile, R"({"world":)" + saved + "}");
        relaunch();
        EXPECT_EQ(threeLevels().getLevel()->index, currentLevel);
        const Value file = json::decode(host.readDocument(kSettingsFile).value()).value();
        EXPECT_EQ(json::encode(file["world"]["levels"]), levels);
    }
}

}  // namespace
}  // namespace kw::test
