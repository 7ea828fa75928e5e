/*
 * Places widgets by their centre or corner, and lets a widget hand a moving touch to one that
 * encloses it.
 */
#include "kwlibrary/widgetLibrary/Widget.h"

#include "kwlibrary/core/KWRequire.h"

namespace kw {

void defineWidgetModules() {
    modules().defineFunctions("kwlibrary.widgetLibrary.widget");
    modules().defineFunctions("kwlibrary.widgetLibrary.widget_button");
}

Widget::Widget(std::string id, std::string_view widgetType)
    : id_(std::move(id)), widgetType_(widgetType) {
    anchorChildren = true;
}

void Widget::place(const WidgetPlacement& placement) {
    const bool isCentred = placement.x && placement.y;
    // With `left` 20 and a width of 100, `x` becomes 70. An `x` without a `y` is ignored.
    x = isCentred ? *placement.x : placement.left + width() / 2;
    y = isCentred ? *placement.y : placement.top + height() / 2;
}

bool Widget::offerTouchToAncestors(const TouchEvent& event) {
    // The nearest willing widget wins. Focus is given up only after one has accepted.
    for (Group* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        auto* widget = dynamic_cast<Widget*>(ancestor);
        if (widget && widget->takeOverTouch(event)) {
            loseFocus();
            return true;
        }
    }
    return false;
}

}  // namespace kw
