#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Group.h"

namespace kw {

/// Defines the widget core and its widgets in the registry.
void defineWidgetModules();

/// Where a new widget goes: its centre at `x` and `y` when both are given, else its top-left
/// corner at `left` and `top`.
struct WidgetPlacement {
    std::optional<double> x;
    std::optional<double> y;
    double left = 0;
    double top = 0;
};

/// The base of every widget: a group that is placed by its anchor like a picture, while its
/// children are laid out from its top-left corner.
class Widget : public Group {
public:
    const std::string& id() const { return id_; }
    /// "button" or "scrollView".
    std::string_view widgetType() const { return widgetType_; }

    /// Lets go of the touch that the widget holds, without calling anybody.
    virtual void loseFocus() = 0;

protected:
    Widget(std::string id, std::string_view widgetType);

    /// To be called once the widget has its size.
    void place(const WidgetPlacement& placement);
    /// Lets the widgets around this one take a moving touch from it, and tells whether one did.
    bool offerTouchToAncestors(const TouchEvent& event);

private:
    virtual bool takeOverTouch(const TouchEvent& /*event*/) { return false; }

    std::string id_;
    std::string_view widgetType_;
};

}  // namespace kw
