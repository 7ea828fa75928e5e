/*
 * Places, draws, hit-tests and removes the nodes of the scene tree. Drawing multiplies transforms
 * on the way down, while hit-testing carries the point down through their inverses. Removal has
 * two stages: `retire` marks and notifies the whole subtree while it is still linked, and
 * afterwards the node is either handed to the stage or releases its references at once.
 */
#include "platform/scene/Node.h"

#include "platform/render/Canvas.h"
#include "platform/scene/Group.h"
#include "platform/scene/Mask.h"
#include "platform/scene/Stage.h"

namespace kw {

Node::Node() : census_(Stage::exists() ? stage().census_ : nullptr) {}

Node::~Node() = default;

std::optional<Bounds> Node::localBounds() const {
    return anchoredBox({width(), height()});
}

Bounds Node::boundsInParent() const {
    const auto box = localBounds();
    return box ? localTransform().apply(*box) : Bounds{x, y, x, y};
}

Bounds Node::contentBounds() const {
    return contentTransform().apply(localBounds().value_or(Bounds{}));
}

Transform Node::localTransform() const {
    return Transform::placing({x, y}, rotation, {xScale, yScale});
}

Transform Node::contentTransform() const {
    return parent_ ? parent_->contentTransform() * localTransform() : localTransform();
}

bool Node::contains(Vec2 point) const {
    const auto box = localBounds();
    return box && box->contains(point);
}

void Node::toFront() {
    if (parent_ && !isLeaving_) parent_->insert(refTo(*this));
}

void Node::toBack() {
    if (parent_ && !isLeaving_) parent_->insertAt(1, refTo(*this));
}

void Node::removeSelf() {
    if (isLeaving_) return;
    // Holds the node through `detach`, which may drop the last other reference. `retire` comes
    // before that, so `onRemove` can still see the parent here; a second call from such a callback
    // returns at the check above.
    const auto keep = keepAlive();
    retire();
    if (parent_) parent_->detach(*this);
    if (keep && Stage::exists()) {
        stage().removed_.push_back(refTo(*this));
    } else {
        releaseReferences();
    }
}

void Node::render(Canvas& canvas) const {
    if (!isVisible || !(alpha > 0)) return;
    const Canvas::State outer = canvas.state;
    // Opacity multiplies down the tree: 0.5 inside a group at 0.5 draws at 0.25. `Normal` means
    // taking over the blend mode from outside.
    canvas.state = {outer.transform * localTransform(), outer.alpha * std::min(alpha, 1.0),
                    blendMode == BlendMode::Normal ? outer.blendMode : blendMode};
    if (!mask) {
        draw(canvas);
    } else if (canvas.beginMask(mask->texture(), maskTransform())) {
        draw(canvas);
        canvas.endMask();
    }
    // Siblings drawn next must start from the parent's state again.
    canvas.state = outer;
}

Bounds Node::anchoredBox(Size size) const {
    const Vec2 start = {0 - anchorX * size.width, 0 - anchorY * size.height};
    const Vec2 end = start + Vec2{size.width, size.height};
    // A negative size swaps the two corners, so they are sorted.
    return {std::min(start.x, end.x), std::min(start.y, end.y), std::max(start.x, end.x),
            std::max(start.y, end.y)};
}

void Node::releaseReferences() {
    touch.clear();
    tap.clear();
    mask.reset();
    // Moved out first, so a component that is destroyed here finds the node's list already empty.
    const auto released = std::exchange(components_, {});
}

Vec2 Node::maskOrigin() const {
    return localBounds().value_or(Bounds{}).center();
}

Transform Node::maskTransform() const {
    return Transform::placing(maskOrigin() + Vec2{maskX, maskY}, maskRotation,
                              {maskScaleX, maskScaleY});
}

void Node::retire() {
    isLeaving_ = true;
    guarded([this] { onRemove(); });
    const auto children = descendInto();
    // Read after `onRemove`, which may change the children, and copied because the callbacks below
    // may do so as well.
    for (const auto& child : std::vector(children.begin(), children.end())) {
        // An earlier callback may have moved the child elsewhere, or removed it.
        if (child->parent_ == this && !child->isLeaving_) child->retire();
    }
    for (const auto& component : std::vector(components_)) {
        if (!component->isRemoved()) guarded([&] { component->detach(); });
    }
    markRemoved();
}

// Sets the same marks down the tree, but calls neither `onRemove` nor the components' `detach`.
void Node::retireSilently() {
    isLeaving_ = true;
    markRemoved();
    for (const auto& child : descendInto()) {
        child->retireSilently();
    }
}

void Node::collectHits(Vec2 pointInParent, std::vector<Ref<Node>>& hits) {
    // `isHitTestable` lets a hidden node be hit; a visible one does not need it. Returning here
    // leaves out the children too.
    if (!isHitTestable && !(isVisible && alpha > 0)) return;
    const Transform transform = localTransform();
    // A scale of zero has no inverse, and such a node covers nothing that could be hit.
    if (!transform.isInvertible()) return;
    const Vec2 point = transform.inverse().apply(pointInParent);
    if (mask) {
        const Transform placement = maskTransform();
        if (!placement.isInvertible() || !mask->isOpenAt(placement.inverse().apply(point))) return;
    }

    const auto children = descendInto();
    // The reverse of the drawing order, with the node itself after its children, so `hits` runs
    // from front to back.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        (*child)->collectHits(point, hits);
    }
    if (contains(point)) hits.push_back(refTo(*this));
}

}  // namespace kw
