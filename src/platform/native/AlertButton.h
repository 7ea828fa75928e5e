#pragma once

#include <functional>
#include <string>

#include "platform/scene/Group.h"

namespace kw {

class Rect;
class Text;

/// One button of an alert. It acts when a touch that began on it is released on it.
class AlertButton : public Group {
public:
    static constexpr double kHeight = 32;

    AlertButton(const std::string& label, std::function<void()> onRelease);

    /// The width at which the label is not cramped.
    double naturalWidth() const;
    /// A label that does not fit is shrunk.
    void fitTo(double width);

    /// The chosen button is the one that Enter presses, and is drawn in the accent colour.
    void setChosen(bool isChosen);
    void setPressed(bool isPressed);

private:
    bool onTouch(const TouchEvent& event);
    void paint();

    std::function<void()> onRelease_;
    Ref<Rect> edge_;
    Ref<Rect> face_;
    Ref<Text> label_;
    bool isChosen_ = false;
    bool isPressed_ = false;
    std::optional<TouchId> finger_;
};

}  // namespace kw
