#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/Text.h"

namespace kw {

class Button;
class ImageSheet;

enum class ButtonState { Default, Over };

/// A value for each of a button's two states. Without `over`, `normal` serves for both.
template <class T>
struct PerState {
    T normal;
    std::optional<T> over;

    const T& operator[](ButtonState state) const {
        return state == ButtonState::Over && over ? *over : normal;
    }
};

inline constexpr PerState<Color> kDefaultLabelColor = {Color::gray(0), Color::gray(1)};
inline constexpr PerState<Vec2> kDefaultLabelScale = {{1, 1}};

/// A touch as a button's callbacks see it. `target` is the button too.
struct ButtonEvent : TouchEvent {
    Button* button = nullptr;
    bool withinBounds = false;
};

/// What a button calls: anything that takes a `ButtonEvent`, or no arguments at all.
class ButtonCallback {
public:
    ButtonCallback() = default;
    ButtonCallback(std::function<void()> callback);
    template <class F>
    requires(!std::is_same_v<F, ButtonCallback> &&
             (std::is_invocable_v<F&, const ButtonEvent&> || std::is_invocable_v<F&>))
        ButtonCallback(F callback) {
        if constexpr (std::is_invocable_v<F&, const ButtonEvent&>) {
            callback_ = std::move(callback);
        } else {
            *this = ButtonCallback(std::function<void()>(std::move(callback)));
        }
    }

    explicit operator bool() const { return static_cast<bool>(callback_); }
    /// Does nothing when empty.
    void operator()(const ButtonEvent& event) const;

private:
    std::function<void(const ButtonEvent&)> callback_;
};

/// A node shown above a button's label, at an offset from the centre of its look. It becomes the
/// button's child and widens the area that answers touches.
struct ExtraContent {
    Ref<Node> group;
    double xOffset = 0;
    double yOffset = 0;
};

/// A look drawn without pictures. A button that also has an image file shows that while pressed.
struct ButtonShape {
    /// "rect", "rectangle", "roundedRect", "roundedRectangle", "circle" or "polygon", in any case.
    /// Anything else is a rectangle of 150 by 50.
    std::string shape = "rect";
    double cornerRadius = 4;
    double radius = 50;
    std::vector<Vec2> vertices = {{-20, -25}, {20, 0}, {-20, 25}};
    std::optional<PerState<Color>> fillColor;
    std::optional<PerState<Color>> strokeColor;
    double strokeWidth = 0;
};

/// The nine pieces of a look that stretches to any size: the corners keep theirs.
template <class T>
struct NineSlice {
    T topLeft, topMiddle, topRight;
    T middleLeft, middle, middleRight;
    T bottomLeft, bottomMiddle, bottomRight;
};

/// Everything about a push button. Its look is one of five: two frames of a sheet, nine slices of
/// one, image files, a shape, or the label alone. With none of them the button is an empty group
/// that answers no touch.
struct ButtonOptions {
    std::string id = "widget_button";
    std::string label;

    /// The centre, when both are given; else `left` and `top` place the corner.
    std::optional<double> x, y;
    double left = 0, top = 0;
    /// The size of image files, rectangles and nine slices. Two frames keep their own.
    std::optional<double> width, height;

    Ref<ImageSheet> sheet;
    std::optional<int> defaultFrame, overFrame;
    std::optional<NineSlice<PerState<int>>> nineSliceFrames;
    std::optional<std::string> defaultFile, overFile;
    Directory baseDir = Directory::Resource;
    std::optional<ButtonShape> shape;
    bool textOnly = false;
    /// Colours the look anew at each change of state.
    std::optional<PerState<Color>> tint;

    std::string font = kSystemFont;
    double fontSize = kDefaultFontSize;
    PerState<Color> labelColor = kDefaultLabelColor;
    PerState<Vec2> labelScale = kDefaultLabelScale;
    double labelXOffset = 0, labelYOffset = 0;
    /// The label's box. Without one it is a single line of its natural size.
    std::optional<double> labelWidth, labelHeight;
    /// Aligns the lines in their box, and the label on the look.
    TextAlign labelAlign = TextAlign::Center;
    bool emboss = false;

    std::optional<PerState<ExtraContent>> extraContent;
    bool isEnabled = true;

    ButtonCallback onPress;
    /// The touch ended, or was cancelled, within the button.
    ButtonCallback onRelease;
    /// The same outside it.
    ButtonCallback onReleaseOutside;
    ButtonCallback onDrag;
    /// Every phase, in place of the four above; an end outside the button comes as cancelled.
    /// Together with `onPress` or `onRelease`, nothing at all is called.
    ButtonCallback onEvent;
};

}  // namespace kw
