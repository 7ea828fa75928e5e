#pragma once

#include <optional>
#include <string>

#include "kwlibrary/widgetLibrary/Widget.h"
#include "platform/scene/Transition.h"

namespace kw {

struct ScrollViewOptions {
    std::string id = "widget_scrollView";
    double left = 0, top = 0;
    double width = 0, height = 0;
    /// The size of the scrolled area. Absent: as far as the content reaches.
    std::optional<double> scrollWidth, scrollHeight;

    Color backgroundColor;
    bool hideBackground = false;
    /// A picture that clips the view in place of its rectangle.
    std::optional<std::string> maskFile;
    bool horizontalScrollDisabled = false;
    bool verticalScrollDisabled = false;
    /// The share of its speed that a glide keeps from one sixtieth of a second to the next.
    double friction = 0.95;
};

/// A window on a larger area, which a finger drags and flings. A drag that starts on a widget in
/// the content is taken over from it.
class ScrollView : public Widget {
public:
    using Def = ScrollViewOptions;
    explicit ScrollView(const ScrollViewOptions& options);

    /// What scrolls. Its origin is the top-left corner of the scrolled area.
    Group& content() { return *content_; }

    /// Where the content's origin lies from the view's top-left corner: 0 or less on each axis.
    Vec2 getContentPosition() const { return content_->position(); }
    /// Moves the content there, or as near as it can go, over `time` milliseconds.
    void scrollToPosition(Vec2 position, double time = 0);

    void loseFocus() override;
    /// The window, however far the content reaches.
    std::optional<Bounds> localBounds() const override;

private:
    struct Drag {
        TouchId id = 0;
        Vec2 lastPoint;
        double lastTime = 0;
        Vec2 velocity;  ///< Units per millisecond.
    };

    Vec2 limited(Vec2 position) const;
    bool takeOverTouch(const TouchEvent& event) override;
    void beginDrag(const TouchEvent& event);
    bool onTouch(const TouchEvent& event);
    void dragTo(const TouchEvent& event);
    void glide(Vec2 velocity);

    ScrollViewOptions options_;
    Ref<Group> content_;
    std::optional<Drag> drag_;
    Transition motion_;
};

namespace widget {

inline Ref<ScrollView> newScrollView(const ScrollViewOptions& options) {
    return make<ScrollView>(options);
}

}  // namespace widget

}  // namespace kw
