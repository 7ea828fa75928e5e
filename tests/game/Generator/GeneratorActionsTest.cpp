/*
 * Runs the generator's actions without their screen, on the test host's files. Creating solves
 * deals and saves those with a solution, solving steps through a saved level, and sorting moves
 * inputs from one folder into category files, a used folder or a duplicates folder. File faults
 * set on the host show that a failed action reports itself and that a later sort can pick up where
 * it stopped. Forms hold raw text, as typed into the boxes.
 */
#include <cerrno>

#include "game/Generator/ConfigurationGenerator.h"
#include "game/Generator/GeneratorActions.h"
#include "platform/base/Format.h"
#include "support/game/Discs.h"
#include "support/platform/EngineTest.h"

namespace kw::game {
namespace {

using GameConfiguration::firstDiscs;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kEasyPack = "LevelsPacks/EasyPack.json";
constexpr const char* kEasyConsolidated = "LevelsConsolidated/EasyLevels.json";

class Generator : public test::EngineTest {
protected:
    static std::vector<std::string> filesIn(std::string_view folder) {
        return files().list(folder, Directory::Documents);
    }

    // The assertion leaves this helper when it fails, not the test that called it.
    static void save(const Level& level, const std::string& name) {
        ASSERT_EQ(GameConfiguration::writeToFile(level, name), std::nullopt);
    }

    /// Writes an input of SORT that claims this goal. Inputs of one seed have the same piles, each
    /// in another order.
    static void saveInput(int number, int goal, int seed) {
        Random random(seed);
        Level level{GameConfiguration::newRandom(firstDiscs(3), random), goal};
        Random(number).shuffle(level.deal.configuration);
        save(level, format("In/a_%02d.json", number));
    }

    // Asks for numbers 1 to 20, more than any test here writes, so the gaps must be passed over.
    // Just the easy amount varies; 9 is more than the other categories get.
    static GeneratorReport sortInputs(const std::string& easy = "9") {
        return sortLevels({.filename = "In/a",
                           .from = "1",
                           .to = "20",
                           .easy = easy,
                           .medium = "9",
                           .hard = "9"});
    }

    // Keeps the order of the file, so callers can check the order in which levels were added.
    static std::vector<int> goalsIn(std::string_view categoryFile) {
        std::vector<int> goals;
        for (const Value& level : readJsonFile(categoryFile).table["levels"].items()) {
            goals.push_back(level["minimumMovements"].integer().value());
        }
        return goals;
    }

    // Fails one kind of step on each path that contains `name`, so a folder's name covers all that
    // is in it. The fault stays until another takes its place or `fileFault` is cleared; 0 lets a
    // step through.
    void failFiles(FileStep failingStep, std::string name) {
        host.fileFault = [=](FileStep step, const std::string& path) {
            return step == failingStep && path.find(name) != std::string::npos ? EIO : 0;
        };
    }

    Random random_{1};
};

TEST_F(Generator, TheTestDealSurvivesItsFile) {
    const Level level = makeLevel(GameConfiguration::newTest(firstDiscs(6))).value();
    save(level, "test.json");
    // Pins the stored text itself. Reading back alone would also pass if writer and reader changed
    // together, and then older files could no longer be read.
    EXPECT_THAT(*host.readDocument("test.json"), HasSubstr(R"("configuration":[242762615145,)"));
    EXPECT_EQ(GameConfiguration::readFromFile("test.json").level, level);
}

TEST_F(Generator, CreateWritesLevelsThatStepToTheirSolution) {
    // The line break after the name must not end up in the file names. Numbers 8 to 17 are ten
    // attempts, each of which prints either SAVED or NO SOLUTION.
    EXPECT_TRUE(createLevels({.filename = "a\n", .from = "8", .to = "17", .suits = "3"}, random_)
                    .succeeded);
    const int saved = host.timesPrinted("SAVED");
    EXPECT_EQ(std::ssize(filesIn("")), saved);
    EXPECT_EQ(saved + host.timesPrinted("NO SOLUTION..."), 10);
    ASSERT_GT(saved, 0);

    for (const std::string& name : filesIn("")) {
        EXPECT_THAT(name, testing::MatchesRegex("a_[01][0-9].json"));
        GeneratorReport report;
        SolutionStepper stepper = openSolution({.filename = name}, report).value();
        // The last step that does something returns true, so the loop ends on the call after it.
        // The model must then be won in just the number of moves that the file claims.
        while (stepper.step()) {
        }
        EXPECT_TRUE(stepper.model().isFinished());
        EXPECT_EQ(stepper.model().movements(),
                  GameConfiguration::readFromFile(name).level->minimumMovements);
    }
}

TEST_F(Generator, DealsOfFewerThanTwoMovesMakeNoLevel) {
    // 11 onto 12 wins at once, and a deal won in one move is no level. An attempt without a level
    // is not a failure: the action below succeeds with nothing saved.
    EXPECT_FALSE(makeLevel(dealOf({{11}, {12}})));
    EXPECT_TRUE(createLevels({.filename = "a", .from = "1", .to = "1", .suits = "0"}).succeeded);
    EXPECT_EQ(host.timesPrinted("NO SOLUTION..."), 1);
    EXPECT_THAT(filesIn(""), IsEmpty());
}

TEST_F(Generator, AFileThatDoesNotReadBackCountsAsUnwritten) {
    // The write itself goes through here; the error comes from reading the file again afterwards.
    failFiles(FileStep::Read, "copy.json");
    EXPECT_THAT(writeJsonFile("copy.json", Value::record()).value_or(""),
                HasSubstr("does not read back"));
}

TEST_F(Generator, CreateReportsAFailedWrite) {
    failFiles(FileStep::Write, "a_");
    const auto report =
        createLevels({.filename = "a", .from = "1", .to = "9", .suits = "2"}, random_);
    EXPECT_FALSE(report.succeeded);
    // One message for nine numbers: the first failed write ends the action. The last digit is left
    // open, as the numbers before it may have had no solution.
    EXPECT_THAT(report.messages, ElementsAre(HasSubstr("Cannot write 'a_0")));
    EXPECT_EQ(host.timesPrinted("SAVED"), 0);
}

TEST_F(Generator, ABadBoxStopsTheActionWithAMessage) {
    // Each case spoils one box of a form that is otherwise good, picked by a pointer to the
    // member. The space before `/tmp/a` must not hide that the path is absolute.
    const struct {
        std::string GeneratorForm::*box;
        const char *text, *label;
    } cases[] = {{&GeneratorForm::filename, "../a", "FILENAME"},
                 {&GeneratorForm::filename, " /tmp/a", "FILENAME"},
                 {&GeneratorForm::from, "", "FROM"},
                 {&GeneratorForm::from, "-1", "FROM"},
                 {&GeneratorForm::to, "1.5", "TO"},
                 {&GeneratorForm::to, "2147483647", "TO"}};
    for (const auto& each : cases) {
        GeneratorForm form{.filename = "a", .from = "1", .to = "2", .suits = "2"};
        form.*each.box = each.text;
        for (const GeneratorReport& report : {createLevels(form), sortLevels(form)}) {
            EXPECT_FALSE(report.succeeded) << each.text;
            EXPECT_THAT(report.messages, ElementsAre(testing::StartsWith(each.label)));
        }
    }
    GeneratorReport report;
    EXPECT_FALSE(openSolution({.filename = "none.json"}, report));
    EXPECT_THAT(report.messages, ElementsAre(HasSubstr("none.json")));
    // No refused action may leave a file behind.
    EXPECT_THAT(filesIn(""), IsEmpty());
    EXPECT_THAT(filesIn("LevelsPacks"), IsEmpty());
}

TEST_F(Generator, SortTakesEachLevelIntoTheCategoryOfItsGoal) {
    int number = 0;
    // The goals sit on the edges of the categories: 20 to 39 is easy, 40 to 59 medium, and 60 is
    // hard. 19 is below them all and stays where it was. All six have the same piles, but with
    // different goals they are not duplicates.
    for (const int goal : {19, 39, 20, 40, 59, 60}) {
        saveInput(++number, goal, 1);
    }
    // An input without a deal is named in a message and left in place, and the sort still
    // succeeds.
    host.writeDocument("In/a_07.json", R"({"minimumMovements":30})");

    const GeneratorReport report = sortInputs();
    EXPECT_TRUE(report.succeeded);
    EXPECT_THAT(report.messages, ElementsAre(HasSubstr("a_07.json")));
    EXPECT_THAT(filesIn("In"), ElementsAre("a_01.json", "a_07.json"));
    EXPECT_EQ(filesIn("LevelsUsed").size(), 5U);
    EXPECT_THAT(goalsIn(kEasyPack), ElementsAre(39, 20));
    EXPECT_THAT(goalsIn("LevelsPacks/MediumPack.json"), ElementsAre(40, 59));
    EXPECT_THAT(goalsIn("LevelsConsolidated/HardLevels.json"), ElementsAre(60));
    EXPECT_EQ(readJsonFile(kEasyPack).table["category"], "kCategoryEasy");
}

TEST_F(Generator, SortRemembersDuplicatesAcrossRunsAndKeepsToTheAmount) {
    saveInput(1, 21, 1);
    saveInput(2, 21, 1);
    saveInput(3, 21, 2);
    sortInputs("1");
    // `a_01` fills the one easy place and `a_02` has the same piles and goal, so it goes to the
    // duplicates. `a_03` is new, but the amount is used up, so it waits for a later sort.
    EXPECT_THAT(filesIn("In"), ElementsAre("a_03.json"));
    // All three categories get both of their files, even those that took no level.
    EXPECT_EQ(filesIn("LevelsPacks").size() + filesIn("LevelsConsolidated").size(), 6U);

    saveInput(4, 21, 1);
    saveInput(5, 22, 1);
    // An amount that is no number is reported and takes no easy level, but duplicates are still
    // moved. `a_04` matches `a_01` from the earlier run; `a_05` has the same piles with another
    // goal, so it stays.
    EXPECT_THAT(sortInputs("many").messages, ElementsAre(HasSubstr("EASY")));
    EXPECT_THAT(filesIn("LevelsDuplicate"), ElementsAre("a_02.json", "a_04.json"));
    EXPECT_THAT(filesIn("In"), ElementsAre("a_03.json", "a_05.json"));

    sortInputs();
    EXPECT_THAT(goalsIn(kEasyPack), ElementsAre(21, 21, 22));
}

TEST_F(Generator, SortLosesAndRepeatsNoLevelWhicheverWriteFails) {
    int seed = 0;
    // Fails in turn the move to the used folder, each of the two files of the level's own
    // category, and a file of another category.
    for (const char* failing : {"LevelsUsed", kEasyPack, kEasyConsolidated, "HardLevels"}) {
        saveInput(1, 30, ++seed);
        failFiles(FileStep::Write, failing);
        EXPECT_FALSE(sortInputs().succeeded) << failing;
        // The input must outlast the failed sort, since the next one takes it from here.
        EXPECT_THAT(filesIn("In"), ElementsAre("a_01.json"));

        host.fileFault = {};
        EXPECT_TRUE(sortInputs().succeeded);
        EXPECT_THAT(filesIn("In"), IsEmpty());
        // Each round adds one new deal, so after round 3 there must be 3. More would mean that the
        // retry repeated what the failed run had already written, and fewer that a level was lost.
        EXPECT_EQ(std::ssize(goalsIn(kEasyPack)), seed);
        EXPECT_EQ(std::ssize(goalsIn(kEasyConsolidated)), seed);
    }
}

TEST_F(Generator, SortChangesNothingWhenACategoryFileCannotBeRead) {
    constexpr const char* kHardPack = "LevelsPacks/HardPack.json";
    saveInput(1, 30, 1);
    // No sort has run yet, so the folder for the spoilt file is made here.
    files().makeFolder("LevelsPacks", Directory::Documents);
    // In turn: text that breaks off, levels that are no list, a list where a table belongs, and
    // good text that the host then refuses to read.
    for (const std::string text : {R"({"levels":[{)", R"({"levels":3})", "[{}]", "{}"}) {
        host.writeDocument(kHardPack, text);
        if (text == "{}") failFiles(FileStep::Read, kHardPack);
        EXPECT_THAT(sortInputs().messages, ElementsAre(HasSubstr(kHardPack))) << text;
        EXPECT_EQ(host.readDocument(kHardPack), text);
        // The input is an easy one, yet a bad hard pack must stop the sort before any other
        // category file is written.
        EXPECT_THAT(filesIn("LevelsPacks"), ElementsAre("HardPack.json"));
        EXPECT_THAT(filesIn("LevelsUsed"), IsEmpty());
        EXPECT_THAT(filesIn("In"), ElementsAre("a_01.json"));
    }
}

TEST_F(Generator, TheCheckCountsStoredLengthsThatTheSolverDoesNotConfirm) {
    for (int number = 1; number <= 19; ++number) {
        // 21 to the empty pole, 11 onto 12 and 21 onto 22 win this deal in 3 moves, so the first
        // four files claim one too many.
        save({dealOf({{12, 21}, {22, 11}, {}}), number <= 4 ? 4 : 3},
             format("Test/Stacks6_Random_%02d.json", number));
    }
    // 0.25 fits five in twenty: the four wrong claims and number 20, for which no file was
    // written.
    EXPECT_EQ(checkStoredSolutions(), 0.25);
}

}  // namespace
}  // namespace kw::game
