/*
 * Keeps nodes only for those pieces of a large map that lie on or near the screen. The box around
 * all the pieces is worked out once and held open by a hidden rectangle, so the group's extent
 * does not follow the pieces that come and go. Each later update compares the pieces' boxes with
 * the screen and has the elements' own functions make a node or take it away.
 */
#include "kwlibrary/kits/maps/KWGroupManager.h"

#include "kwlibrary/core/KWScreenDimensions.h"
#include "platform/scene/Shapes.h"

namespace kw {

namespace {

Bounds boxOf(const MapElement& element) {
    return {element.x, element.y, element.x + element.width, element.y + element.height};
}

Bounds screenWithMargin() {
    constexpr double kMargin = KWGroupManager::kScreenMargin;
    return {screenLeft() - kMargin, screenTop() - kMargin, screenRight() + kMargin,
            screenBottom() + kMargin};
}

}  // namespace

Ref<KWGroupManager> newGroupManager(GroupManagerParams params) {
    auto manager = make<KWGroupManager>(std::move(params.elements));
    manager->initialize();
    return manager;
}

KWGroupManager::KWGroupManager(std::vector<MapElement> elements) {
    check(!elements.empty(), "A group manager needs at least one element");
    for (MapElement& element : elements) {
        check(element.create && element.destroy, "A map element needs create and destroy");
        pieces_.push_back({std::move(element)});
    }
}

void KWGroupManager::initialize() {
    box_ = boxOf(pieces_.front().element);
    for (const Piece& piece : pieces_) {
        box_ = box_.unitedWith(boxOf(piece.element));
    }
    onMoving();

    const Vec2 center = box_.center();
    const auto span =
        add<Rect>({.x = center.x, .y = center.y, .width = box_.width(), .height = box_.height()});
    span->isVisible = false;
}

bool KWGroupManager::isOutOfScreen(const MapElement& element) const {
    return !contentTransform().apply(boxOf(element)).intersects(screenWithMargin());
}

bool KWGroupManager::onMoving() {
    // The elements' create and destroy functions may remove the manager, so it is held until the
    // loop ends, and each turn checks for removal.
    const auto keep = keepAlive();
    // Worked out once: a map may have thousands of pieces.
    const Transform toContent = contentTransform();
    const Bounds near = screenWithMargin();
    for (Piece& piece : pieces_) {
        if (isRemoved()) break;
        const bool isWanted = toContent.apply(boxOf(piece.element)).intersects(near);
        if (isWanted && !piece.node) {
            makePiece(piece);
        } else if (!isWanted && piece.node) {
            // The field is emptied before destroy runs, so the piece already counts as unmade,
            // while the temporary reference keeps the node alive for the call.
            piece.element.destroy(piece.element, *std::exchange(piece.node, nullptr));
        }
    }
    return true;
}

void KWGroupManager::makePiece(Piece& piece) {
    const MapElement& element = piece.element;
    const Ref<Node> node = element.create(element);
    // Index 1 is the back, so a later background piece goes behind the earlier ones.
    insertAt(element.isForeground ? numChildren() + 1 : 1, node);
    node->setPosition(element.x, element.y);
    piece.node = node;
}

}  // namespace kw
