#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kwlibrary/core/KWTimer.h"
#include "platform/scene/Group.h"
#include "platform/scene/Text.h"

namespace kw {

/// Where a shadow lies from its text: `{1, 1}`, or a list of offsets for one copy each.
class ShadowOffset {
public:
    /// None was given. An empty list, by contrast, is a shadow without copies.
    ShadowOffset() = default;
    ShadowOffset(double x, double y) : ShadowOffset(Vec2{x, y}) {}
    ShadowOffset(Vec2 offset) : offsets_(std::vector{offset}) {}
    ShadowOffset(std::vector<Vec2> offsets) : offsets_(std::move(offsets)) {}

    explicit operator bool() const { return offsets_.has_value(); }
    const std::vector<Vec2>& list() const { return offsets_.value(); }

private:
    std::optional<std::vector<Vec2>> offsets_;
};

/// A text in plain terms. Colours and anchors are set on what comes back.
struct KWTextParams {
    std::string label;
    /// The counting texts show this number through this pattern, in place of `label`.
    double value = 0;
    std::string stringFormat = "%d";

    double x = 0, y = 0;
    /// The box to wrap in; 0 leaves that side to the text.
    double width = 0, height = 0;
    std::string font = kSystemFont;
    double size = kDefaultFontSize;
    TextAlign align = TextAlign::Left;

    /// For the shadow texts. Absent: as the main text.
    std::optional<std::string> shadowFont;
    std::optional<double> shadowSize;
    ShadowOffset shadowOffset;
};

/// A text with any number of shadow copies behind it, anchored and placed as one block.
class Label : public Group {
public:
    /// Has a shadow if the parameters have an offset.
    explicit Label(const KWTextParams& params);

    const std::string& text() const { return main_->text(); }
    /// Changes the main text and every copy.
    void setText(const std::string& text);

    /// Colours the main text only.
    void setFillColor(Color color) override { main_->setFillColor(color); }
    void setShadowTextColor(Color color);

    Text& main() const { return *main_; }
    /// In the order of their offsets, each behind the one before.
    const std::vector<Ref<Text>>& textShadows() const { return textShadows_; }
    /// The rearmost copy, or null.
    Text* shadow() const { return textShadows_.empty() ? nullptr : textShadows_.back().get(); }

private:
    Ref<Text> main_;
    std::vector<Ref<Text>> textShadows_;
};

/// A label that shows a number, and can count to another.
class UpdatableText : public Label, public TimerControls {
public:
    static constexpr double kDefaultTick = 20;

    explicit UpdatableText(const KWTextParams& params);

    /// Has one numeric directive, and is read again at every step.
    std::string stringFormat;

    /// The number shown now.
    double value() const { return value_; }
    std::string getLabel(double value) const;

    /// Counts to `value` over `updateTime`, a step every `updateTick` milliseconds and the first at
    /// once. A count that is still running ends where it stands, without its `onComplete`.
    void setValue(double value, double updateTime = 0, double updateTick = kDefaultTick,
                  std::function<void()> onComplete = {});

    void pause() { pauseAllTimers(); }
    void resume() { resumeAllTimers(); }
    void stop() { stopAllTimers(); }

private:
    struct Count;
    void step(Count count);

    double value_;
};

/// The text objects beneath the style engine.
namespace KWText {

Ref<Text> newText(const KWTextParams& params);
/// The same as `newText`.
Ref<Text> newAutoAlignText(const KWTextParams& params);
/// Throws without a `shadowOffset`.
Ref<Label> newShadowText(const KWTextParams& params);

Ref<UpdatableText> newUpdatableText(KWTextParams params = {});
/// Without a `shadowOffset`, one copy lies exactly under the text.
Ref<UpdatableText> newUpdatableShadowText(KWTextParams params = {});

}  // namespace KWText

}  // namespace kw
