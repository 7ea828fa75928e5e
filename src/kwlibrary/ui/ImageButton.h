#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "kwlibrary/ui/BitmapFont.h"
#include "platform/scene/Group.h"
#include "platform/scene/Text.h"

namespace kw {

class ImageButton;

enum class ImageButtonPhase { Press, Release };

struct ImageButtonEvent {
    std::optional<std::string> id;
    bool isActive = true;
    ImageButton* target = nullptr;
    ImageButtonPhase phase = ImageButtonPhase::Press;
    /// From the top-left corner of the button's content bounds.
    double x = 0, y = 0;
};

/// The name of a picture file, or a node to be used as it is.
using ImageSource = std::variant<std::monostate, std::string, Ref<Node>>;

struct ImageButtonParams {
    /// Both are required. A file is shown at the size that follows it.
    ImageSource defaultSrc;
    std::optional<double> defaultX, defaultY;
    ImageSource overSrc;
    std::optional<double> overX, overY;
    std::optional<double> overAlpha, overScale;

    std::optional<std::string> text;
    double size = 20;
    std::string font = kSystemFontBold;
    Color textColor;
    double offsetX = 0, offsetY = 0;
    /// Adds a highlight and a shadow behind the label.
    bool emboss = false;
    /// Has the bitmap-font package draw the label.
    bool isBitmapFont = false;
    std::optional<double> fontScale;

    /// A callback that answers true ends the touch's way there.
    std::function<bool(const TouchEvent&)> onPress, onRelease;
    /// Called in place of the two above.
    std::function<bool(const ImageButtonEvent&)> onEvent;

    double x = 0, y = 0;
    std::optional<std::string> id;
};

/// The older, plainer button: one picture at rest, another while pressed, and perhaps a label,
/// which keeps its size whatever the pictures' scales.
class ImageButton : public Group {
public:
    using Def = ImageButtonParams;
    explicit ImageButton(const Def& params);

    /// While false the button ignores touches.
    bool isActive = true;

    bool isPressed() const { return isPressed_; }
    bool isSelected() const { return isSelected_; }
    /// A touch that began on the button is being held.
    bool isFocus() const { return isFocus_; }

    void setPressed(bool pressed);
    /// A selected button's two pictures trade places.
    void setSelected(bool selected);

    void setText(const std::string& newText);
    // Each is null when the label has no such part.
    Text* text() const { return text_.get(); }
    Text* shadow() const { return shadow_.get(); }
    Text* highlight() const { return highlight_.get(); }
    BitmapText* getBitmapText() const { return bitmapText_.get(); }

private:
    Ref<Node> addPicture(const ImageSource& source, std::optional<double> width,
                         std::optional<double> height);
    Ref<Text> addText(const std::string& content, Color color, double shift);
    void setBitmapText(const std::string& content);
    void showPicture(bool isOverShown);

    bool onTouch(const TouchEvent& event);
    void releaseTouch(TouchId id);
    bool notify(ImageButtonPhase phase, const TouchEvent& event);

    ImageButtonParams params_;
    /// Null when its file could not be read.
    Ref<Node> default_, over_;
    Ref<Text> text_, shadow_, highlight_;
    Ref<BitmapText> bitmapText_;
    bool isPressed_ = false;
    bool isSelected_ = false;
    bool isFocus_ = false;
};

/// The colour of the shadow behind a text of that colour: plain behind a light one, else faint.
Color shadowColorFor(Color textColor);

}  // namespace kw
