#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Facilities.h"
#include "platform/base/Geometry.h"

namespace kw {

enum class AlertAction { Clicked, Cancelled };

struct AlertEvent {
    /// Cancelled: the player dismissed the alert with the back key.
    AlertAction action = AlertAction::Clicked;
    int index = 0;  ///< The button's place in the list, from 1; 0 when cancelled.
};

struct AlertDef {
    std::string title;
    std::string message;
    /// With none, the alert gets an "OK".
    std::vector<std::string> buttons;
    /// Called once, when the player has closed the alert.
    std::function<void(const AlertEvent&)> onComplete;
    /// The button that stands out at first, and that Enter would press.
    int defaultButton = 1;
};

class AlertView;

/// Dialogs with buttons, above everything else. While one shows it takes every touch and key, but
/// time goes on. The arrows and Tab choose a button, Enter presses it and Escape cancels.
class Alerts : public virtual Object {
public:
    /// Shows the alert now, or after those that were asked for before it.
    void show(AlertDef alert);

    /// The alert on the screen, or null.
    const AlertDef* shown() const { return queue_.empty() ? nullptr : &queue_.front(); }
    /// The shown alert and those that wait.
    int count() const { return static_cast<int>(queue_.size()); }
    /// Where a button of the shown alert lies, in content units. Throws when there is none.
    Bounds buttonBounds(int index) const;

private:
    void presentNext();
    void complete(const AlertEvent& event);

    std::vector<AlertDef> queue_;
    Weak<AlertView> view_;
};

inline Alerts& alerts() {
    return facility<Alerts>();
}

}  // namespace kw
