#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>

#include "platform/render/FrameHistory.h"

namespace kw::test {
namespace {

/// Plays `steps` on a history: `a` adds a version, `f` fills the back buffer, `p` presents and `x`
/// forgets. Version n changes only the box {n, 0, n + 1, 1}.
FrameHistory played(std::string_view steps) {
    FrameHistory history;
    double version = 0;
    for (const char step : steps) {
        switch (step) {
            case 'a': ++version, history.add({{version, 0, version + 1, 1}}); break;
            case 'f': history.filled(); break;
            case 'p': history.presented(); break;
            case 'x': history.forget(); break;
        }
    }
    return history;
}

/// The versions whose boxes `boxes` are, the newest first.
std::vector<int> versionsOf(const std::vector<Bounds>& boxes) {
    std::vector<int> versions;
    for (const Bounds& box : boxes) {
        versions.push_back(static_cast<int>(box.xMin));
    }
    return versions;
}

TEST(FrameHistory, ABackBufferLacksTheVersionsSinceItWasShown) {
    using Lacked = std::optional<std::vector<int>>;
    const struct {
        std::string_view steps;
        std::optional<int> age;
        Lacked lacked;
    } cases[] = {
        {"afp", 1, std::vector<int>{}},
        {"afpafp", 2, std::vector{2}},
        {"afpafpafp", 3, std::vector{3, 2}},
        {"afpa", 1, std::vector{2}},
        {"afpafpafpafpafp", 4, std::vector{5, 4, 3}},
        // Unknown, undefined, or older than anything remembered.
        {"afpafp", std::nullopt, std::nullopt},
        {"afpafp", 0, std::nullopt},
        {"afpafp", 3, std::nullopt},
        {"afpafpafpafpafp", 5, std::nullopt},
        {"afpaaaaa", 1, std::nullopt},
        // A present with nothing put into the back buffer showed what nobody knows, and counts.
        {"afpafpp", 1, std::nullopt},
        {"afpafpp", 2, std::vector<int>{}},
        {"afpafpp", 3, std::vector{2}},
        // What was put into the back buffer since the last present is known without its age.
        {"afpaf", std::nullopt, std::vector<int>{}},
        {"afpafa", std::nullopt, std::vector{3}},
        {"afpafpx", 1, std::nullopt},
        {"afpxaf", std::nullopt, std::vector<int>{}},
    };
    for (const auto& [steps, age, lacked] : cases) {
        const auto found = played(steps).lackedBy(age);
        EXPECT_EQ(found ? Lacked(versionsOf(*found)) : std::nullopt, lacked)
            << steps << " at age " << age.value_or(-1);
    }
}

TEST(FrameHistory, KnowsWhetherTheLastPresentShowedTheNewestVersionUntouched) {
    const struct {
        std::string_view steps;
        bool isFilled, isPresented;
    } cases[] = {
        {"", false, false},     {"af", true, false},    {"afp", false, true},
        {"afpa", false, false}, {"afpf", true, false},  {"afpp", false, false},
        {"afpx", false, false}, {"afpaf", true, false}, {"afafp", false, true},
    };
    for (const auto& [steps, isFilled, isPresented] : cases) {
        const FrameHistory history = played(steps);
        EXPECT_EQ(history.isFilled(), isFilled) << steps;
        EXPECT_EQ(history.isPresented(), isPresented) << steps;
    }
}

TEST(FrameHistory, KnowsWhetherTheLastPresentsShowedTheNewestVersionsInTurn) {
    const struct {
        std::string_view steps;
        bool inTurn;
    } cases[] = {
        {"afpafpafp", true},
        {"afpafpafpafp", true},
        // Too few, one shown twice, one skipped, one unknown, or touched since.
        {"afpafp", false},
        {"afpafpfp", false},
        {"afpaafpafp", false},
        {"afpafppafp", false},
        {"afpafpafpf", false},
        {"afpafpafpa", false},
        {"afpafpxafpafp", false},
    };
    for (const auto& [steps, inTurn] : cases) {
        EXPECT_EQ(played(steps).presentedInTurn(3), inTurn) << steps;
    }
}

}  // namespace
}  // namespace kw::test
