#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "kwlibrary/core/KWScreenDimensions.h"
#include "kwlibrary/core/KWTimer.h"
#include "kwlibrary/ui/Styles.h"
#include "platform/scene/Group.h"
#include "platform/system/EventChannel.h"

namespace kw {

inline constexpr std::string_view kDPadEvent = "dPad";
inline constexpr std::string_view kDPadLeft = "kDPadLeft";
inline constexpr std::string_view kDPadUp = "kDPadUp";
inline constexpr std::string_view kDPadRight = "kDPadRight";
inline constexpr std::string_view kDPadDown = "kDPadDown";

/// Sent through `globalEvents`.
struct DPadEvent {
    static constexpr std::string_view name = kDPadEvent;
    enum class Phase { Pressed, Moved, Released };

    Phase phase = Phase::Pressed;
    /// The pad, but the button itself for the presses of the auto-repeat.
    Group* target = nullptr;
    /// The button's id. Absent for a press that lies on no button.
    std::optional<std::string> button;
};

struct DPadButtonParams {
    /// Absent: the direction's own, such as `kDPadLeft`.
    std::optional<std::string> id;
    ImageSheetSource imageSheet;
    SheetInfoSource sheetInfo;
    /// The frames for released and for pressed.
    std::string defaultImageName, overImageName;
    /// From the pad's origin, where the four directions meet.
    double xButtonOffset = 0, yButtonOffset = 0;
    double anchorX = 0.5, anchorY = 0.5;
    /// Wins over the anchors.
    std::optional<ReferencePoint> referencePoint;
};

struct DPadParams {
    double x = centerX() - 160, y = centerY() + 75;
    /// How far the touch area reaches beyond the pictures.
    double padding = 0;
    /// Milliseconds until a held direction repeats, and between repeats. It takes both to repeat.
    std::optional<double> holdDelayTime;
    std::optional<double> holdRefreshTime = 75;
    double anchorX = 0.5, anchorY = 0.5;
    /// Wins over the anchors.
    std::optional<ReferencePoint> referencePoint;

    struct Buttons {
        DPadButtonParams left, up, right, down;
        std::optional<ImageSpec> center;
    } buttons;
};

/// One direction of a pad. It only shows its state: the pad takes the touches.
class DPadButton : public Group {
public:
    /// Throws when the atlas or either frame is missing.
    DPadButton(const DPadButtonParams& params, std::string_view defaultId);

    const std::string& id() const { return id_; }
    bool pressed() const { return pressed_; }
    void setPressed(bool isPressed);

private:
    std::string id_;
    bool pressed_ = false;
    Ref<Node> defaultImage_;
    Ref<Node> overImage_;
};

/// An on-screen four-way direction pad. The diagonals of its box divide it among the directions.
class KWDPad : public Group, public TimerControls {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWDPad";
    static constexpr std::string_view holdDelayTimerID = "holdDelayTimerID";
    static constexpr std::string_view holdRefreshTimerID = "holdRefreshTimerID";

    using Def = DPadParams;
    explicit KWDPad(const Def& params);

    std::optional<double> holdDelayTime;
    std::optional<double> holdRefreshTime;

    /// By id.
    const std::map<std::string, Ref<DPadButton>, std::less<>>& buttons() const { return buttons_; }
    /// The id of the button that is down.
    std::optional<std::string> pressedButton() const;
    /// The button for a point on the screen, or null. On a diagonal the first of up, right, down
    /// and left wins.
    DPadButton* buttonAt(double contentX, double contentY) const;

    /// Shows only this button pressed, or with null none, and starts the hold delay. No event.
    void pressButton(DPadButton* button);
    /// Also ends the auto-repeat. No event.
    void releaseAllButtons();
    /// Reports the pressed button again, as the auto-repeat does.
    void refresh();

    void startHoldDelay();
    void stopHoldDelay() { stopTimer(holdDelayTimerID); }
    void resetHoldDelay();
    void startHoldRefresh();
    void stopHoldRefresh() { stopTimer(holdRefreshTimerID); }

    /// The pad's touch listener, which takes every touch.
    bool onButtonTouch(const TouchEvent& event);

private:
    DPadButton* addButton(const DPadButtonParams& params, std::string_view defaultId);
    /// Reports the release of what is pressed, and then the press of `button`.
    void slideTo(DPadButton* button);
    void announce(DPadEvent::Phase phase);

    std::map<std::string, Ref<DPadButton>, std::less<>> buttons_;
    Weak<DPadButton> left_, up_, right_, down_;
    Weak<DPadButton> pressed_;
};

}  // namespace kw
