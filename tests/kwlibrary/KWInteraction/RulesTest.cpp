/*
 * Checks how stored usage values decide whether an interaction may run, and how rules written as
 * data become interactions that can run. Posted events pass through each criterion's update
 * function into the usage, its condition then judges the stored value against a target, and
 * perform runs the action and reports whether the criteria held. Usage stays in memory until the
 * app suspends, so tests of stored state send that event or write the document themselves before
 * the rules are added.
 */
#include "InteractionTest.h"
#include "kwlibrary/KWInteraction/KWInteractionGTMParser.h"
#include "kwlibrary/KWPluginWrappers/KWGTM.h"
#include "kwlibrary/services/KWPush.h"
#include "platform/base/Json.h"

namespace kw::test {
namespace {

using namespace KWInteractionCommonActions;

Value parse(std::string_view text) {
    return json::decode(text).value();
}

using RulesTest = InteractionTest;

TEST_F(RulesTest, ConditionsJudgeTheUsageValue) {
    KWBuildSettingsInfo::shared().versionCode = 10;
    // Three days make the time cases exact: a stored 43200 is half a day, so 2.5 days have passed
    // and the target is met, while 43201 falls one second short. The version conditions compare
    // with version 10 in the same way.
    host.setWallClock(3 * 86400);
    struct Case {
        const char* condition;
        const char* data;
        Value target;
        bool isMet;
    };
    // An absent value counts as 0 for equals and multiple, and as unset for flag, whereas a stored
    // 0 counts as set. A multiple of 0 is simply not met. versionUpdate reads the usage's own
    // version entry instead of c. With a target of false, flagVersion fails on empty usage but
    // passes when just version 9 is recorded; flagOnCurrentVersion looks at the entry for version
    // 10 alone.
    const Case cases[] = {
        {"greater", R"({"c":3})", 3, true},
        {"greater", R"({"c":2})", 3, false},
        {"greater", R"({"c":2})", "one", false},
        {"equals", "{}", 0, true},
        {"equals", R"({"c":"a"})", "a", true},
        {"equals", R"({"c":4})", 3, false},
        {"multiple", "{}", 8, true},
        {"multiple", R"({"c":16})", 8, true},
        {"multiple", R"({"c":12})", 8, false},
        {"multiple", R"({"c":12})", 0, false},
        {"timeDiffInDays", "{}", 9, true},
        {"timeDiffInDays", R"({"c":43200})", 2.5, true},
        {"timeDiffInDays", R"({"c":43201})", 2.5, false},
        {"flag", "{}", false, true},
        {"flag", R"({"c":0})", true, true},
        {"flag", R"({"c":false})", true, false},
        {"versionUpdate", "{}", 9, true},
        {"versionUpdate", R"({"version":10})", 9, false},
        {"flagVersion", "{}", false, false},
        {"flagVersion", R"({"c":{"9":true}})", false, true},
        {"flagVersion", R"({"c":{"9":true,"10":false}})", false, false},
        {"flagVersion", R"({"c":{"9":false,"10":true}})", true, true},
        {"flagOnCurrentVersion", R"({"c":{"9":true}})", false, true},
        {"flagOnCurrentVersion", R"({"c":{"10":true}})", false, false},
        {"flagOnCurrentVersion", R"({"c":{"10":false}})", false, true},
    };
    const InteractionCallbacks common = byName();
    for (const Case& c : cases) {
        EXPECT_EQ(common.condition.at(c.condition)({parse(c.data)}, "c", c.target), c.isMet)
            << c.condition << " " << c.data << " " << c.target.toString();
    }
}

TEST_F(RulesTest, UsageIsSavedOnLeavingAndFoundAgainByVersion) {
    setConfig(KWInteractionConfig{
        .interactions = {{"rule",
                          {.criteria = {{"plays", {.update = update::incremental}},
                                        {"off", {.update = update::flag}},
                                        {"name", {.update = update::value}},
                                        {"seen",
                                         {.target = false,
                                          .update = update::flagVersion,
                                          .condition = condition::flagOnCurrentVersion}}}}}}});
    // The incremental update counts posts and ignores their payload, so 50 is stored as 1. The
    // value update keeps the first argument, and flagVersion files its flag under the running
    // version.
    post("plays", {50});
    post("off", {false});
    post("name", {"Ada", "ignored"});
    post("seen");
    EXPECT_EQ(host.readDocument(KWInteractionUsageData::kFileName), std::nullopt);
    host.send(SystemEventType::ApplicationSuspend);
    EXPECT_EQ(host.readDocument(KWInteractionUsageData::kFileName),
              R"({"rule":{"name":"Ada","off":false,"plays":1,"seen":{"1":true}}})");

    // Under version 1 the saved flag is found again and contradicts the target of false. Version 2
    // has no entry yet, so the same usage lets the rule run.
    updateTo(1);
    EXPECT_FALSE(manager().perform("rule"));
    updateTo(2);
    EXPECT_TRUE(manager().perform("rule"));
}

TEST_F(RulesTest, UsageOfTheWrongShapeCountsAsNone) {
    // Rule a has a number where its usage table belongs, and b has a text for a counter and a
    // number for a version table. Each must restart from nothing, so that one post brings n to
    // exactly 1.
    host.writeDocument(KWInteractionUsageData::kFileName, R"({"a":7,"b":{"n":"x","seen":3}})");
    for (const char* id : {"a", "b"}) {
        manager().addInteraction(
            id, {.criteria = {{"n", {1, update::incremental, condition::equals}},
                              {"seen", {true, update::flagVersion, condition::flagVersion}}}});
    }
    post("n");
    post("seen");
    EXPECT_TRUE(manager().perform("a"));
    EXPECT_TRUE(manager().perform("b"));
}

TEST_F(RulesTest, PerformsBetweenItsHooksWithCompletedParametersOnceEveryCriterionHolds) {
    std::vector<std::string> steps;
    const InteractionConfig rule = {
        .criteria = {{"wins", {2, update::incremental, condition::greater, reset::incremental}},
                     {"updated", {.target = 0, .condition = condition::versionUpdate}}},
        .action =
            InteractionAction{.config = [&](const Value& p) { steps.push_back(json::encode(p)); },
                              .params = parse(R"({"a":1,"box":{"b":2,"c":3}})")},
        .beforeAction = [&](KWInteraction& self) { steps.push_back("before " + self.id()); },
        .afterAction = afterAction::updateVersion};
    manager().addInteraction("rule", rule);
    manager().addInteraction("rule", rule);  // The first must stop counting.

    // Had both registrations kept counting, this single post would already bring wins to its
    // target of 2.
    post("wins");
    EXPECT_FALSE(manager().perform("rule"));
    post("wins");
    const Value given = parse(R"({"box":{"b":9}})");
    // The action's params fill in just what the caller left out, nested tables included: b stays 9
    // and c becomes 3. The caller's own table is completed in place, which is why given holds a
    // afterwards.
    EXPECT_TRUE(manager().perform("rule", {.data = given}));
    EXPECT_THAT(steps, ElementsAre("before rule", R"({"a":1,"box":{"b":9,"c":3}})"));
    EXPECT_EQ(given["a"], 1);

    // The after-action has recorded the running version, so versionUpdate no longer holds.
    EXPECT_FALSE(manager().perform("rule"));
    KWBuildSettingsInfo::shared().versionCode = 2;
    manager().reset("rule");
    // The new version meets its criterion again, but the reset has cleared wins, so two more posts
    // are needed.
    EXPECT_FALSE(manager().perform("rule"));
    post("wins");
    post("wins");
    EXPECT_TRUE(manager().perform("rule"));

    // An unknown id is reported with a warning instead of an error, once by perform and once by
    // reset.
    EXPECT_FALSE(manager().perform("other"));
    manager().reset("other");
    EXPECT_EQ(
        host.timesPrinted(R"(KWInteractionManager :: WARNING :: no such interaction "other".)"), 2);
}

TEST_F(RulesTest, RulesFromDataPreferTheGamesCallbacksAndOpenDialogues) {
    // This equals wants 2 whatever the target says. The library's own would accept the first win,
    // since the target in the data is 1, so the refusal after one win shows which of the two is
    // used.
    const InteractionCallbacks own = {
        .condition = {{"equals", [](const UsageData& usage, std::string_view name, const Value&) {
                           return usage.data[name] == Value(2);
                       }}}};
    const auto configs = KWInteractionGTMParser::newInteractionsConfig({parse(R"({"ask": {
        "criteria": {"wins": {"target": 1, "update": "incremental", "condition": "equals"},
                     "odd": {"update": "nonsense", "condition": "nonsense"}},
        "action": {"config": "kwlibrary.KWRateDialogue", "params": {"rateAlert": {"title": "Hi"}}}
    }})"),
                                                                        own});
    manager().addInteraction("ask", configs.at("ask"));

    // The unknown update and condition names of this criterion do not block the rule.
    post("odd");
    post("wins");
    EXPECT_FALSE(manager().perform("ask"));
    post("wins");
    EXPECT_TRUE(manager().perform("ask"));
    EXPECT_EQ(shownAlert(), (ShownAlert{"Hi", "", {"Not now.", "Let's do it!"}}));
}

TEST_F(RulesTest, ATagTableCanNameNoModuleButAnAction) {
    // Tag files are looked up among the resources, so the resource path is pointed at the
    // documents, where the test can write one.
    host.resourcePath = host.documentPath("");
    host.writeDocument("tags.json", R"({"evil": {"action": {"config": "kwlibrary.KWPush"}},
                                        "own": {"action": {"config": "Game.Gift"}}})");
    setConfig(KWTagsManagerConfig{.fileList = {"tags.json"}});
    setConfig(KWInteractionConfig{.actions = {"Game.Gift"}});
    relaunch();
    int gifts = 0;
    modules().define("Game.Gift",
                     [&] { return make<ActionModule>([&](const Value&) { ++gifts; }); });

    // One macro is true under the tag's name, the other is a text equal to it; both lead to a
    // rule.
    const Value macros = parse(R"({"evil": true, "own": "own"})");
    for (const auto& [id, rule] : KWInteractionGTMParser::newInteractionsConfig({macros})) {
        manager().addInteraction(id, rule);
        manager().perform(id);
    }
    EXPECT_EQ(gifts, 1);
    // The refused module was not even loaded, so naming it in data has no side effect.
    EXPECT_EQ(modules().find(KWPush::kModulePath), nullptr);
    EXPECT_EQ(host.timesPrinted(R"(no such action "kwlibrary.KWPush")"), 1);
}

}  // namespace
}  // namespace kw::test
