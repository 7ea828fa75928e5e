/*
 * Builds a group of buttons that take turns: releasing one hides it and shows the next, and the
 * last leads back to the first. The handlers reach the buttons through a shared list that fills as
 * the loop runs, so a handler can be made before the button that follows it.
 */
#include "kwlibrary/ui/CyclingButton.h"

#include "kwlibrary/core/Diagnostics.h"
#include "kwlibrary/ui/KWUI.h"

namespace kw::KWStateButton {
namespace {

template <class T>
T entryOf(const std::vector<T>& list, int index) {
    // `index` counts from 1 and must not be lower. Past the end the result is an empty value,
    // which is how short callback lists work.
    return index <= std::ssize(list) ? list[index - 1] : T{};
}

}  // namespace

Ref<Group> newCyclingButton(const CyclingButtonParams& params) {
    const int count = static_cast<int>(params.buttons.size());
    checkIn(count >= 2, "KWStateButton", "newCyclingButton", "it takes at least two images");

    auto group = make<Group>();
    // The references are weak because the buttons own the handlers that hold this list; strong
    // ones would form a ring that keeps the buttons alive.
    const auto buttons = std::make_shared<std::vector<Weak<Node>>>();
    for (int index = 1; index <= count; ++index) {
        const auto onPress = [callback = entryOf(params.onPressArray, index)](const TouchEvent&) {
            if (callback) callback();
            return true;
        };
        const auto onRelease = [=, callback =
                                       entryOf(params.onReleaseArray, index)](const TouchEvent&) {
            if (const auto& own = entryOf(*buttons, index)) own->isVisible = false;
            // With three buttons, 1 leads to 2, 2 to 3, and 3 to 3 % 3 + 1 = 1. The caller's
            // callback comes after the switch and so finds the next button showing.
            if (const auto& next = entryOf(*buttons, index % count + 1)) next->isVisible = true;
            if (callback) callback();
            return true;
        };
        const auto button = KWUI::newButton({.defaultSrc = entryOf(params.buttons, index),
                                             .overSrc = entryOf(params.buttonsOver, index),
                                             .onPress = onPress,
                                             .onRelease = onRelease});
        button->isVisible = index == params.defaultVisible;
        buttons->emplace_back(group->insert(button));
    }
    return group;
}

}  // namespace kw::KWStateButton
