#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/widgetLibrary/Button.h"
#include "support/game/GameTest.h"

namespace kw::test {

/// What can be read within `node`, from back to front: every text that is neither hidden, clear nor
/// off the screen, without its shadows.
std::vector<std::string> shownTexts(const Node& node);
/// The buttons within `node` that show in the same sense and have that id or label.
std::vector<Button*> shownButtons(const Node& node, std::string_view idOrLabel);

/// A test that uses the game's screens as a player does: by looking and by touching.
class ScreenTest : public GameTest {
protected:
    /// Milliseconds in which any change of screen is over, with the new screen's entrance.
    static constexpr double kSettlingTime = 1600;

    /// The topmost content.
    Content& top() const { return *stack().peekContent(); }
    template <class T>
    bool isTop() const {
        return dynamic_cast<T*>(&top()) != nullptr;
    }
    std::vector<std::string> texts() const { return shownTexts(top()); }

    /// The first such button that the topmost content shows. Throws when there is none.
    Button& button(std::string_view idOrLabel) const;
    bool hasButton(std::string_view idOrLabel) const;

    void settle() { host.advance(kSettlingTime); }
    /// Touches the middle of the node, and lets no time pass.
    void tap(const Node& node) { host.tap(node.contentBounds().center()); }
    /// Taps that button and settles.
    void press(std::string_view idOrLabel);
    /// Presses the back key and settles.
    void pressBackKey();

    /// Launches for a player who has seen the tutorial, and settles on the home screen.
    void launchAsReturningPlayer();
};

}  // namespace kw::test
