#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/native/WebPageLayout.h"
#include "platform/scene/Group.h"

namespace kw {

class Rect;
class Spinner;

/// The picture inside a web view, with its origin at the top-left corner. Only the lines in view
/// exist as nodes, and they fade out before they would cross an edge.
class WebPageView : public Group {
public:
    WebPageView(Size size, bool hasBackground);

    /// A link was tapped. The address is as the page wrote it.
    Signal<const std::string&> linkTapped;

    /// Replaces the page and scrolls to its top.
    void show(const WebPage& page);
    void setBusy(bool isBusy);

    const std::string& text() const { return text_; }
    /// In content units.
    std::optional<Vec2> linkPosition(std::string_view text) const;

private:
    bool onTouch(const TouchEvent& event);
    bool onTap(const TapEvent& event);
    void scrollTo(double offset);
    void showScrollBar(double pageHeight);
    Ref<Node> addPiece(const PagePiece& piece);

    Size size_;
    std::string text_;
    std::vector<PagePiece> pieces_;
    /// By position in `pieces_`.
    std::map<std::size_t, Ref<Node>> nodesInView_;
    Ref<Group> sheet_;
    Ref<Rect> scrollBar_;
    Ref<Spinner> spinner_;

    double offset_ = 0;
    double offsetAtTouch_ = 0;
    std::optional<TouchId> finger_;
};

}  // namespace kw
