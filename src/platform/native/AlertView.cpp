/*
 * Lays out an alert as a column of title, message and buttons, and turns touches and keys into an
 * answer. Each step of the layout takes the top to start from and gives the place where the next
 * begins; the finished column is then centred on the card. Released buttons and keys both end in
 * `answer`. Inside, `chosen_` counts from 0, while events and `buttonBounds` count from 1.
 */
#include "platform/native/AlertView.h"

#include <algorithm>

#include "platform/native/AlertButton.h"
#include "platform/native/Palette.h"
#include "platform/scene/Text.h"

namespace kw {

namespace {

constexpr double kTextWidth = 244;
/// The screen is wider than tall, so a long message gets a wide card.
constexpr double kWideTextWidth = 400;
// Bytes, not characters: a message in letters of two UTF-8 bytes gets the wide card from 111
// letters on.
constexpr std::size_t kLongMessageBytes = 220;

constexpr double kPadding = 18;
constexpr double kTitleSize = 18;
constexpr double kMessageSize = 13.5;
constexpr double kGapAfterText = 7;
constexpr double kGapBetweenButtons = 9;

/// Centres a text beneath `top`, and gives the place for what follows it.
double addText(Group& content, TextDef def, double top) {
    // An empty text takes up no gap either.
    if (def.text.empty()) return top;
    def.y = top;
    def.align = TextAlign::Center;
    const auto text = content.add<Text>(def);
    // Makes `y` the top edge of the text rather than its middle.
    text->anchorY = 0;
    return top + text->height() + kGapAfterText;
}

}  // namespace

AlertView::AlertView(const AlertDef& alert, std::function<void(const AlertEvent&)> onAnswer)
    : ModalView(NativeLevel::Alert), onAnswer_(std::move(onAnswer)) {
    const double width = alert.message.size() > kLongMessageBytes ? kWideTextWidth : kTextWidth;
    const auto content = card().add<Group>();
    double bottom = addText(*content,
                            {.text = alert.title,
                             .width = width,
                             .font = kSystemFontBold,
                             .fontSize = kTitleSize,
                             .color = palette::kInk},
                            0);
    bottom = addText(*content,
                     {.text = alert.message,
                      .width = width,
                      .fontSize = kMessageSize,
                      .color = palette::kSoftInk},
                     bottom);
    bottom = addButtons(*content, alert.buttons, width, bottom + kGapBetweenButtons);

    // The column runs from 0 down to `bottom`, so moving it up by half puts its middle at the
    // card's origin.
    content->y = -bottom / 2;
    setCardSize({width + 2 * kPadding, bottom + 2 * kPadding});
    // Of two buttons, a default of 0 chooses the first and 5 the second. There must be at least
    // one button, which `Alerts::show` sees to.
    choose(std::clamp(alert.defaultButton, 1, static_cast<int>(buttons_.size())) - 1);
}

Bounds AlertView::buttonBounds(int index) const {
    check(index >= 1 && index <= std::ssize(buttons_), "The alert has no such button");
    return buttons_[index - 1]->contentBounds();
}

double AlertView::addButtons(Group& content, const std::vector<std::string>& labels, double width,
                             double top) {
    const int count = static_cast<int>(labels.size());
    double widest = 0;
    for (int index = 1; index <= count; ++index) {
        buttons_.push_back(content.add<AlertButton>(labels[index - 1], [this, index] {
            answer({AlertAction::Clicked, index});
        }));
        widest = std::max(widest, buttons_.back()->naturalWidth());
    }

    // Side by side if every label has room, otherwise one above the other.
    const double widthInRow = (width + kGapBetweenButtons) / count - kGapBetweenButtons;
    // Buttons have one gap fewer than their number, so one gap is added before sharing out the
    // width. Two buttons in 244 get (244 + 9) / 2 - 9 = 117.5 each.
    const bool isRow = widest <= widthInRow;
    const double buttonWidth = isRow ? widthInRow : width;
    const Vec2 step = isRow ? Vec2{buttonWidth + kGapBetweenButtons, 0}
                            : Vec2{0, AlertButton::kHeight + kGapBetweenButtons};
    // Positions are the centres of buttons, and x is 0 in the middle of the card. Two buttons of
    // 117.5 lie at -63.25 and 63.25; in a column, x is 0.
    const Vec2 first = {(buttonWidth - width) / 2, top + AlertButton::kHeight / 2};
    for (int position = 0; position < count; ++position) {
        buttons_[position]->fitTo(buttonWidth);
        buttons_[position]->setPosition(first + step * position);
    }
    return buttons_.back()->y + AlertButton::kHeight / 2;
}

void AlertView::onKey(const KeyEvent& event) {
    const std::string& key = event.keyName;
    const bool isPress = key == "enter" || key == "space";
    if (event.phase == KeyPhase::Down) {
        if (key == "left" || key == "up") choose(chosen_ - 1);
        if (key == "right" || key == "down" || key == "tab") choose(chosen_ + 1);
        // A repeat can come from a key that went down before this alert appeared, so it may move
        // the choice but is not remembered as held.
        if (event.isRepeat) return;
        heldKey_ = key;
        // Another key pressed meanwhile replaces the held one: the button rises, and the release
        // of the first key does nothing.
        buttons_[chosen_]->setPressed(isPress);
    } else if (key == heldKey_) {
        if (isPress) answer({AlertAction::Clicked, chosen_ + 1});
        if (key == "back") answer({AlertAction::Cancelled});
    }
}

void AlertView::choose(int position) {
    const int count = static_cast<int>(buttons_.size());
    buttons_[chosen_]->setChosen(false);
    buttons_[chosen_]->setPressed(false);
    // Wraps around: of three buttons, -1 becomes 2 and 3 becomes 0. Callers go at most one step
    // out of range, so adding `count` once is enough.
    chosen_ = (position + count) % count;
    buttons_[chosen_]->setChosen(true);
}

void AlertView::answer(const AlertEvent& event) {
    // Dismissed first, because the callback may put the next alert on the screen.
    dismiss();
    onAnswer_(event);
}

}  // namespace kw
