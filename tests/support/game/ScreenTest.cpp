/*
 * Finds what a player could see by walking the node tree, and touches it. shownTexts and
 * shownButtons share one walk and differ only in what they pick from it, and ScreenTest applies
 * them to the topmost content. Presses settle afterwards, so the next look meets a screen at rest.
 */
#include "support/game/ScreenTest.h"

#include "game/Screens/FirstPlay.h"
#include "kwlibrary/core/KWScreenDimensions.h"
#include "kwlibrary/ui/KWText.h"
#include "platform/base/Format.h"

namespace kw::test {

namespace {

// Only the centre counts: a node that is half outside still shows while its middle is inside.
bool isOnScreen(const Node& node) {
    const Bounds screen = {screenLeft(), screenTop(), screenRight(), screenBottom()};
    return screen.contains(node.contentBounds().center());
}

void visitShown(const Node& node, const std::function<void(Node&)>& visit) {
    const auto* group = dynamic_cast<const Group*>(&node);
    // A hidden or fully clear group ends the walk here, and its whole subtree with it.
    if (!group || !node.isVisible || node.alpha <= 0) return;
    // A label counts as one text. Its children are not walked, which is what leaves the shadows
    // out.
    if (const auto* label = dynamic_cast<const Label*>(group)) {
        if (isOnScreen(*label)) visit(label->main());
        return;
    }
    for (const auto& child : group->children()) {
        if (child->isVisible && child->alpha > 0 && isOnScreen(*child)) visit(*child);
        // Children are walked even when their parent's centre is off the screen, because they may
        // themselves lie on it.
        visitShown(*child, visit);
    }
}

}  // namespace

std::vector<std::string> shownTexts(const Node& node) {
    std::vector<std::string> found;
    visitShown(node, [&](Node& shown) {
        const auto* text = dynamic_cast<Text*>(&shown);
        if (text && !text->text().empty()) found.push_back(text->text());
    });
    return found;
}

std::vector<Button*> shownButtons(const Node& node, std::string_view idOrLabel) {
    std::vector<Button*> found;
    visitShown(node, [&](Node& shown) {
        auto* button = dynamic_cast<Button*>(&shown);
        if (button && (button->id() == idOrLabel || button->getLabel() == idOrLabel)) {
            found.push_back(button);
        }
    });
    return found;
}

Button& ScreenTest::button(std::string_view idOrLabel) const {
    const auto found = shownButtons(top(), idOrLabel);
    check(!found.empty(), concat("The screen shows no button ", idOrLabel));
    // With several matches, the first in walking order is taken, which is the one furthest back.
    return *found.front();
}

bool ScreenTest::hasButton(std::string_view idOrLabel) const {
    return !shownButtons(top(), idOrLabel).empty();
}

void ScreenTest::press(std::string_view idOrLabel) {
    tap(button(idOrLabel));
    settle();
}

void ScreenTest::pressBackKey() {
    host.pressKey("back");
    settle();
}

void ScreenTest::launchAsReturningPlayer() {
    launch();
    // Written once launch has put up the runtime, and before settling lets the host's time run.
    KWSettings::shared().write(game::kFirstPlayKey, false);
    settle();
}

}  // namespace kw::test
