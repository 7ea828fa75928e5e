/*
 * Shows a laid-out page through a window of fixed size, with nodes for just the pieces that lie in
 * it. A new page and a drag both end in scrollTo, which limits the offset, moves the sheet and
 * brings nodesInView_ in line with pieces_. Taps and link lookups search nodesInView_, so they
 * find no link that is scrolled out of view.
 */
#include "platform/native/WebPageView.h"

#include <algorithm>

#include "platform/native/Palette.h"
#include "platform/native/Spinner.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Text.h"

namespace kw {

namespace {

constexpr double kSideMargin = 20;
constexpr double kEndMargin = 14;
/// A line fades over this distance as it nears the top or the bottom.
constexpr double kFadeDistance = 10;

constexpr double kUnderlineThickness = 0.7;
/// Beneath the middle of the line, in font sizes.
constexpr double kUnderlineDrop = 0.55;

constexpr double kScrollBarWidth = 3;
constexpr double kScrollBarInset = 5;
constexpr double kShortestScrollBar = 18;

}  // namespace

WebPageView::WebPageView(Size size, bool hasBackground) : size_(size) {
    add<Rect>({.width = size.width,
               .height = size.height,
               .fill = hasBackground ? palette::kPaper : palette::kClear})
        ->setAnchor(ReferencePoint::TopLeft);
    sheet_ = add<Group>();
    scrollBar_ = add<Rect>({.x = size.width - kScrollBarInset,
                            .width = kScrollBarWidth,
                            .cornerRadius = kScrollBarWidth / 2,
                            .fill = palette::kRule});
    scrollBar_->anchorY = 0;
    // Needs the sheet and the scroll bar, so it comes after both are made.
    scrollTo(0);

    touch.listen(*this, &WebPageView::onTouch);
    tap.listen(*this, &WebPageView::onTap);
}

void WebPageView::show(const WebPage& page) {
    text_ = page.text();
    pieces_ = layOutPage(page, size_.width - 2 * kSideMargin);
    // The keys are positions in the old pieces_. If they stayed, scrollTo would reuse old nodes
    // for new pieces at the same positions.
    nodesInView_.clear();
    sheet_->removeChildren();
    // Ends a drag begun on the old page, whose starting offset means nothing on the new one.
    finger_.reset();
    scrollTo(0);
}

void WebPageView::setBusy(bool isBusy) {
    if (!isBusy) return removeNode(spinner_);
    if (spinner_) return;
    spinner_ = add<Spinner>();
    spinner_->setPosition(size_.width / 2, size_.height / 2);
}

std::optional<Vec2> WebPageView::linkPosition(std::string_view text) const {
    // The map is ordered by position, so the first match is the first in reading order.
    for (const auto& [position, node] : nodesInView_) {
        const PagePiece& piece = pieces_[position];
        if (!piece.link.empty() && piece.text == text)
            return sheet_->localToContent(piece.box.center());
    }
    return std::nullopt;
}

bool WebPageView::onTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        finger_ = event.id;
        offsetAtTouch_ = offset_;
        stage().setFocus(*this, event.id);
    } else if (event.phase == TouchPhase::Moved && event.id == finger_) {
        // Measured from where the touch began: a finger that moves up from 200 to 150 adds 50 to
        // the offset at its start.
        scrollTo(offsetAtTouch_ + event.yStart - event.y);
    }
    return true;
}

bool WebPageView::onTap(const TapEvent& event) {
    // The boxes are in the sheet's coordinates, so this conversion takes care of scrolling.
    const Vec2 point = sheet_->contentToLocal({event.x, event.y});
    for (const auto& [position, node] : nodesInView_) {
        const PagePiece& piece = pieces_[position];
        if (piece.link.empty() || !piece.box.contains(point)) continue;
        // The address is copied because a listener may show another page, which replaces pieces_.
        // Leaving the loop at once keeps it off a map that may have changed.
        linkTapped.emit(std::string(piece.link));
        break;
    }
    return true;
}

void WebPageView::scrollTo(double offset) {
    const double pageHeight = (pieces_.empty() ? 0 : pieces_.back().box.yMax) + 2 * kEndMargin;
    // A page of 500 in a view of 300 scrolls from 0 to 200. The inner maximum keeps a short page
    // at 0 and the upper limit from falling below the lower one.
    offset_ = std::clamp(offset, 0.0, std::max(0.0, pageHeight - size_.height));
    sheet_->setPosition(kSideMargin, kEndMargin - offset_);
    showScrollBar(pageHeight);

    // Nodes still in view are moved back one by one below, and what then remains here has left the
    // view.
    auto leftBehind = std::exchange(nodesInView_, {});
    for (std::size_t position = 0; position < pieces_.size(); ++position) {
        const Bounds& box = pieces_[position].box;
        // The smaller of the distances from the line's top to the view's top and from its bottom
        // to the view's bottom. A room of 4 gives an alpha of 0.4.
        const double room = std::min(sheet_->y + box.yMin, size_.height - sheet_->y - box.yMax);
        if (room <= 0) continue;
        const auto kept = leftBehind.extract(position);
        const Ref<Node> node = kept ? kept.mapped() : addPiece(pieces_[position]);
        node->alpha = std::min(1.0, room / kFadeDistance);
        nodesInView_[position] = node;
    }
    for (const auto& [position, node] : leftBehind) {
        node->removeSelf();
    }
}

void WebPageView::showScrollBar(double pageHeight) {
    scrollBar_->isVisible = pageHeight > size_.height;
    // Past this point the page is taller than the view, so the last division below has no zero
    // divisor.
    if (!scrollBar_->isVisible) return;
    const double track = size_.height - 2 * kScrollBarInset;
    const double length = std::max(kShortestScrollBar, track * size_.height / pageHeight);
    scrollBar_->setHeight(length);
    // With a view of 300 and a page of 600, the track is 290 and the bar 145. At the full offset
    // of 300 it starts at 150 and ends at 295, its inset from the bottom.
    scrollBar_->y = kScrollBarInset + (track - length) * offset_ / (pageHeight - size_.height);
}

Ref<Node> WebPageView::addPiece(const PagePiece& piece) {
    const bool isLink = !piece.link.empty();
    const Color color = isLink ? palette::kAccent : palette::kInk;
    const auto node = sheet_->add<Group>();
    node->setPosition(piece.box.center());
    node->add<Text>(
        {.text = piece.text, .font = piece.font, .fontSize = piece.fontSize, .color = color});
    if (isLink) {
        node->add<Rect>({.y = piece.fontSize * kUnderlineDrop,
                         .width = piece.box.width(),
                         .height = kUnderlineThickness,
                         .fill = color});
    }
    return node;
}

}  // namespace kw
