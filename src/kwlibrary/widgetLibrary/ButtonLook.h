#pragma once

#include <memory>

#include "kwlibrary/widgetLibrary/ButtonOptions.h"
#include "platform/scene/Group.h"

namespace kw {

/// What a push button shows beneath its label. Its top-left corner lies at the button's origin.
class ButtonLook {
public:
    /// Builds the look that the options choose inside `button`; null when they choose none. Throws,
    /// before it has made anything, when they describe half a look.
    static std::unique_ptr<ButtonLook> build(Group& button, const ButtonOptions& options);

    virtual ~ButtonLook() = default;

    /// Called after the label has taken the state's colour and scale.
    virtual void show(ButtonState state, Text& label) = 0;
    virtual void setFillColor(Color color, Text& label) = 0;
    virtual void setStrokeColor(Color /*color*/) {}

    /// The box that the label is aligned in; absent for a look that is the label itself.
    virtual std::optional<Bounds> labelArea() const = 0;
    virtual double labelCenterX() const { return labelArea()->center().x; }
    /// What the offsets of extra content are measured from.
    virtual Vec2 extraContentOrigin(const Text& label) const = 0;
    /// Where on the screen a touch counts as within the button.
    virtual Bounds touchBounds(const Group& button) const { return button.contentBounds(); }
};

}  // namespace kw
