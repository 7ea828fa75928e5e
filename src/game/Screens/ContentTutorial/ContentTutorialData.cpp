/*
 * Turns a fixed table of lessons into the page data that the tutorial shows. Each page gets its
 * explanation, a counter such as "2/5", the name of its animation and its mark. The position in
 * the table decides both the counter and the animation's name.
 */
#include "game/Screens/ContentTutorial/ContentTutorialData.h"

#include "game/Screens/ContentTutorial/ContentTutorialStylesheet.h"
#include "platform/base/Format.h"

namespace kw::game::ContentTutorialData {

namespace {

constexpr double kTextWidth = 190;
constexpr double kExplanationY = -20;
constexpr double kCounterY = 70;

struct Lesson {
    const char* explanation;
    TutorialMark mark;
};

// Adding or removing a lesson changes the count in each animation's name, from "1_5" to "1_6" for
// example, so the skeleton's animations must be renamed to match. Reordering lessons pairs them
// with other animations.
constexpr Lesson kLessons[] = {
    {"WELCOME TO TOVALO\n\n IN THIS GAME YOUR GOAL IS TO ORGANIZE STACKS OF THE SAME COLOR INTO A "
     "PILE, WITH THE RIGHT ORDER.",
     TutorialMark::None},
    {"YOU CAN ONLY PILE STACKS THAT ARE OF THE SAME COLOR, FOR EXAMPLE, THIS MOVEMENT IS CORRECT.",
     TutorialMark::Correct},
    {"YOU CAN ALSO PLACE A SMALLER STACK ON TOP OF A BIGGER STACK OF THE SAME COLOR, FOR EXAMPLE, "
     "THIS MOVEMENT IS CORRECT.",
     TutorialMark::Correct},
    {"YOU CANNOT PILE STACKS THAT ARE OF DIFFERENT COLORS, FOR EXAMPLE, THIS MOVEMENT IS WRONG.",
     TutorialMark::Wrong},
    {"YOU ALSO CANNOT PLACE A BIGGER STACK ON TOP OF A SMALLER STACK, FOR EXAMPLE, THIS MOVEMENT "
     "IS WRONG.",
     TutorialMark::Wrong},
};

KWStyle::TextParams centredText(std::string label, double y) {
    return {.label = std::move(label),
            .style = ContentTutorialStylesheet::text::Tutorial,
            .y = y,
            .width = kTextWidth,
            .align = TextAlign::Center};
}

}  // namespace

std::vector<TutorialPageData> pages() {
    constexpr auto kCount = std::size(kLessons);
    std::vector<TutorialPageData> all;
    for (const Lesson& lesson : kLessons) {
        // The page is not in the list yet, so the first one sees a size of 0 and gets number 1,
        // counter "1/5" and animation "1_5".
        const auto number = all.size() + 1;
        all.push_back({.texts = {centredText(lesson.explanation, kExplanationY),
                                 centredText(format("%d/%d", number, kCount), kCounterY)},
                       .animName = format("%d_%d", number, kCount),
                       .mark = lesson.mark});
    }
    return all;
}

}  // namespace kw::game::ContentTutorialData
