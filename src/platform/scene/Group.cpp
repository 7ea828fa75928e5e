/*
 * Keeps the owning list of children in step with each child's plain `parent_` pointer; whatever
 * changes one has to change the other. Bounds are worked out from the children at each call and
 * not stored. A size given to a group is kept as a stretch factor over those bounds, which reaches
 * the children through `localTransform`.
 */
#include "platform/scene/Group.h"

#include <algorithm>

namespace kw {

Group::~Group() {
    // A child that is referenced from elsewhere outlives the group and must not keep a dangling
    // pointer to it.
    for (const auto& child : children_) {
        child->parent_ = nullptr;
    }
}

void Group::insertAt(int position, const Ref<Node>& child) {
    check(child != nullptr, "Cannot insert nothing into a group");
    // Starting at this group also catches inserting it into itself. A cycle would make the groups
    // own each other and `contentTransform` recurse without end.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        check(ancestor != child.get(), "Cannot insert a group into itself");
    }
    if (child->isLeaving_) return;
    if (isLeaving_) return child->removeSelf();

    // `child` may refer to the very slot that it is about to leave.
    Ref<Node> node = child;
    if (node->parent_) node->parent_->detach(*node);
    node->parent_ = this;
    // Clamped after the node has left its old slot. Moving a child to position 4 within a group of
    // three finds two left, so it lands at 3, the front.
    children_.insert(children_.begin() + (std::clamp(position, 1, numChildren() + 1) - 1),
                     std::move(node));
}

Ref<Node> Group::detach(Node& child) {
    const auto position = positionOf(child);
    if (!position) return nullptr;
    const auto slot = children_.begin() + (*position - 1);
    // Moved out before the slot is erased, so the node survives the erasure. The returned
    // reference may be the last one.
    Ref<Node> node = std::move(*slot);
    children_.erase(slot);
    node->parent_ = nullptr;
    return node;
}

void Group::removeChildren() {
    // The last first, so that no other child has to move up.
    const auto children = children_;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // Callbacks of an earlier removal may have moved this child to another group, where it is
        // left alone.
        if ((*child)->parent_ == this) (*child)->removeSelf();
    }
}

void Group::removeTogether(std::span<const Ref<Node>> nodes) {
    std::vector<Group*> groups;
    for (const auto& node : nodes) {
        // A null `parent_` marks the entries for the sweep below, and later lets `removeSelf` skip
        // its own `detach`. A node listed twice does no harm: its second turn finds no group, and
        // its second `removeSelf` returns at once.
        Group* group = std::exchange(node->parent_, nullptr);
        if (group && std::find(groups.begin(), groups.end(), group) == groups.end()) {
            groups.push_back(group);
        }
    }
    for (Group* group : groups) {
        std::erase_if(group->children_, [](const auto& child) { return !child->parent_; });
    }
    for (const auto& node : nodes) {
        node->removeSelf();
    }
}

Ref<Node> Group::childAt(int position) const {
    return position >= 1 && position <= numChildren() ? children_[position - 1] : nullptr;
}

std::optional<int> Group::positionOf(const Node& child) const {
    if (child.parent_ != this) return std::nullopt;
    const auto found =
        std::find_if(children_.rbegin(), children_.rend(),
                     [&](const auto& candidate) { return candidate.get() == &child; });
    // Turns the reverse iterator into a position from 1: the last of three children is found at
    // `rbegin()`, which is 3 away from `rend()`.
    return static_cast<int>(children_.rend() - found);
}

double Group::width() const {
    return localBounds().value_or(Bounds{}).width() * stretch_.x;
}

double Group::height() const {
    return localBounds().value_or(Bounds{}).height() * stretch_.y;
}

void Group::setWidth(double width) {
    const double natural = localBounds().value_or(Bounds{}).width();
    // With children 50 wide, a width of 100 gives a stretch of 2. The factor stays when children
    // change later, so the width then changes too. Without any extent there is nothing to stretch,
    // and the call has no effect.
    if (natural > 0) stretch_.x = width / natural;
}

void Group::setHeight(double height) {
    const double natural = localBounds().value_or(Bounds{}).height();
    if (natural > 0) stretch_.y = height / natural;
}

std::optional<Bounds> Group::localBounds() const {
    std::optional<Bounds> all;
    for (const auto& child : children_) {
        const auto own = child->localBounds();
        if (!own) continue;
        // Each child's box is brought into this group's coordinates, before the group's own
        // stretch. Children without bounds are skipped.
        const Bounds box = child->localTransform().apply(*own);
        all = all ? all->unitedWith(box) : box;
    }
    return all;
}

Transform Group::localTransform() const {
    const Transform placed =
        Transform::placing({x, y}, rotation, {xScale * stretch_.x, yScale * stretch_.y});
    if (!anchorChildren) return placed;
    const Bounds box = localBounds().value_or(Bounds{});
    // The shift applies to the children before the scaling and rotation do. A box from 10 to 30
    // with `anchorX` 0.5 is moved by -20, which puts its centre on `x`.
    return placed * Transform::placing({-(box.xMin + anchorX * box.width()),
                                        -(box.yMin + anchorY * box.height())});
}

void Group::draw(Canvas& canvas) const {
    for (const auto& child : children_) {
        child->render(canvas);
    }
}

void Group::releaseReferences() {
    Node::releaseReferences();
    // The list is emptied and all the parent pointers cleared before any child lets go of its
    // references, so nothing that runs then meets a half-dismantled group.
    const auto children = std::exchange(children_, {});
    for (const auto& child : children) {
        child->parent_ = nullptr;
    }
    for (const auto& child : children) {
        child->releaseReferences();
    }
}

}  // namespace kw
