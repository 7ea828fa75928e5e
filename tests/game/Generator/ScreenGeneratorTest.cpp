/*
 * Drives the generator's screen as a user would, by taps and keys, and judges it by what is shown
 * and which files result. The helpers find boxes by the label beside them and buttons by their
 * text, and read the debug grid back into piles. These can be compared with the level on disk, so
 * the tests cover the way from the form through the action to the display.
 */
#include <cerrno>

#include "game/Generator/ConfigurationGenerator.h"
#include "game/Generator/ScreenGenerator.h"
#include "game/KWConfig/CoreConfigs.h"
#include "game/Startup/GameModules.h"
#include "kwlibrary/core/KWScreenDimensions.h"
#include "platform/base/Format.h"
#include "platform/scene/Shapes.h"
#include "support/game/ScreenTest.h"
#include "support/platform/Dialogs.h"

namespace kw::game {
namespace {

using namespace kw::test;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class GeneratorScene : public HostTest {
protected:
    // The runtime is a member, so it is already running when this body starts. The modules are
    // defined before the scene that may ask for them is opened.
    GeneratorScene() {
        watchErrors();
        defineGameModules(gameConfig());
        ScreenGenerator::open();
    }

    static Group& view() { return sceneManager().scene(ScreenGenerator::kSceneName)->view(); }

    /// Touches just right of the label, and types over what the box there holds.
    void fill(std::string_view label, const std::string& text) {
        for (const auto& child : view().children()) {
            const auto* found = dynamic_cast<Label*>(child.get());
            if (!found || found->text() != label) continue;
            host.tap({found->contentBounds().xMax + 20, found->y});
        }
        // Backspace deletes what stands before the caret, so the caret goes to the end first.
        // Twenty presses clear up to twenty characters; a longer text would keep its beginning.
        host.pressKey("end");
        for (int count = 0; count < 20; ++count) {
            host.pressKey("backspace");
        }
        host.type(text);
    }

    void press(std::string_view label) {
        // `at(0)` throws when no such button is shown, which fails the test here instead of
        // tapping at nothing.
        host.tap(shownButtons(view(), label).at(0)->contentBounds().center());
        host.advance(500);
    }

    /// Reads the debug grid off the screen, by its squares' places, colours and numbers.
    static std::vector<Pile> shownPiles(std::size_t poles) {
        // The place in this list, plus one, is the suit, so the grid can be read for levels of up
        // to three suits. An unknown colour would come out as suit 4.
        const Color suits[] = {Color::bytes(200, 0, 0), Color::bytes(0, 200, 0),
                               Color::bytes(0, 0, 200)};
        std::vector<Pile> piles(poles);
        // The grid must be the last child of the view, on top of all the rest.
        for (const auto& block : dynamic_cast<Group&>(*view().children().back()).children()) {
            const auto& square = dynamic_cast<Rect&>(*dynamic_cast<Group&>(*block).childAt(1));
            const Bounds bounds = square.contentBounds();
            // Columns are 25 wide and start 100 left of the centre: a square at 50 left of it
            // gives 50 / 25 = 2, the third pile.
            Pile& pile = piles.at(std::lround((bounds.xMin - (centerX() - 100)) / 25));
            const auto suit = std::find(suits, std::end(suits), square.fillColor()) - suits + 1;
            pile.push_back({static_cast<int>(suit), std::stoi(shownTexts(*block).at(0))});
            // The size already counts this square, so the first of a pile has its upper edge 75
            // above the bottom of the screen and the second 100. This holds if the squares of a
            // pile come from the bottom up.
            EXPECT_NEAR(bounds.yMin, screenBottom() - 50 - 25.0 * pile.size(), 1e-6);
        }
        return piles;
    }

    static std::vector<std::string> filesIn(std::string_view folder) {
        return files().list(folder, Directory::Documents);
    }

private:
    Runtime runtime_{host, ScreenGenerator::displayConfig()};
};

TEST_F(GeneratorScene, CreatesLevelsAndStepsThroughOne) {
    EXPECT_THAT(filesIn(""), IsEmpty()) << "The player's files are left alone";
    fill("FILENAME:", "new/a");
    fill("FROM:", "9");
    fill("TO:", "20");
    fill("SUITS:", "3");
    press("CREATE");
    EXPECT_FALSE(isAlertShown());
    const std::vector<std::string> made = filesIn("new");
    // 9 to 20 are twelve attempts, each saved or without a solution.
    EXPECT_EQ(std::ssize(made) + host.timesPrinted("NO SOLUTION..."), 12);
    EXPECT_THAT(shownButtons(view(), "STEP"), IsEmpty());

    const std::string filename = "new/" + made.at(0);
    const Level level = GameConfiguration::readFromFile(filename).level.value();
    fill("FILENAME:", filename);
    press("SOLVE");
    press("STEP");
    const int nodes = view().numChildren();
    // One step was made, so solving again must go back to the start of the level. The unchanged
    // number of nodes shows that the new grid took the old one's place.
    press("SOLVE");
    EXPECT_EQ(view().numChildren(), nodes);
    EXPECT_EQ(shownPiles(5), level.deal.configuration);

    for (int step = 0; step < level.minimumMovements; ++step) {
        // Checked before each step, so the level is not won earlier than its goal says.
        EXPECT_FALSE(GameHelper::isGameFinished(shownPiles(5), kMaxNumbers));
        press("STEP");
    }
    const std::vector<Pile> solved = shownPiles(5);
    EXPECT_TRUE(GameHelper::isGameFinished(solved, kMaxNumbers));
    // A step past the solution changes neither the piles nor the number of nodes.
    press("STEP");
    EXPECT_EQ(shownPiles(5), solved);
    EXPECT_EQ(view().numChildren(), nodes);

    fill("FILENAME:", "nothing.json");
    press("SOLVE");
    EXPECT_THAT(shownAlert().message, HasSubstr("nothing.json"));
    // A file that cannot be opened also takes away the STEP button of the level before.
    EXPECT_THAT(shownButtons(view(), "STEP"), IsEmpty());
}

TEST_F(GeneratorScene, SortsAsManyLevelsAsEachBoxAsksFor) {
    int number = 0;
    for (const int goal : {19, 39, 20, 40, 59, 45, 60, 61, 62}) {
        const Level level{GameConfiguration::newRandom(GameConfiguration::firstDiscs(3)), goal};
        // What comes back is an error, so an empty result means that the file was written.
        ASSERT_FALSE(GameConfiguration::writeToFile(level, format("in/a_%02d.json", ++number)));
    }
    fill("FILENAME:", "in/a");
    fill("FROM:", "1");
    fill("TO:", "9");
    fill("EASY:", "1");
    fill("MEDIUM:", "2");
    fill("HARD:", "3");
    press("SORT");

    const auto goalsOf = [](const char* category) {
        const JsonFile pack = readJsonFile(format("LevelsPacks/%sPack.json", category));
        std::vector<Value> goals;
        for (const Value& level : pack.table["levels"].items()) {
            goals.push_back(level["minimumMovements"]);
        }
        return goals;
    };
    // Levels are taken in the order of their numbers until the amount is reached: 39 fills the one
    // easy place before 20 comes up, and 40 and 59 fill medium before 45. Those two stay in the
    // folder, with 19, which fits no category.
    EXPECT_THAT(goalsOf("Easy"), ElementsAre(39));
    EXPECT_THAT(goalsOf("Medium"), ElementsAre(40, 59));
    EXPECT_THAT(goalsOf("Hard"), ElementsAre(60, 61, 62));
    EXPECT_THAT(filesIn("in"), ElementsAre("a_01.json", "a_03.json", "a_06.json"));
    EXPECT_THAT(shownTexts(view()), Contains("SORT is done"));
}

TEST_F(GeneratorScene, SaysWhyAnActionFailed) {
    fill("FILENAME:", "a");
    fill("FROM:", "1");
    fill("TO:", "many");
    fill("SUITS:", "2");
    press("CREATE");
    EXPECT_EQ(shownAlert(),
              (ShownAlert{"CREATE failed", "TO must be a whole number from 0 to 99999.", {"OK"}}));
    // The alert is closed before the form is used again.
    pressAlertButton(host, "OK");
    host.advance(500);

    fill("TO:", "20");
    // Now the boxes are good and each file step fails, so the message must come from the writing.
    host.fileFault = [](FileStep, const std::string&) { return ENOSPC; };
    press("CREATE");
    EXPECT_THAT(shownAlert().message, HasSubstr("Cannot write"));
    EXPECT_EQ(host.timesPrinted("SAVED"), 0);
}

}  // namespace
}  // namespace kw::game
