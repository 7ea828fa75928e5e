#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Node.h"

namespace kw {

/// A node that owns other nodes and draws them in order, the first at the back. Positions count
/// from 1.
class Group : public Node {
public:
    Group() = default;
    ~Group() override;

    /// Normally the children's origin lies at (`x`, `y`) and the anchor is ignored. With this set,
    /// the anchor point of the box around the children lies there instead.
    bool anchorChildren = false;

    /// Puts `child` in front of the others, taking it out of the group that had it, and returns
    /// it. Its placement is not adjusted. Inserting into a removed group removes the child, and
    /// a removed child stays out.
    template <std::derived_from<Node> T>
    Ref<T> insert(Ref<T> child) {
        insertAt(numChildren() + 1, child);
        return child;
    }
    /// The same at a position, which is clamped to those that exist.
    void insertAt(int position, const Ref<Node>& child);

    /// Makes a node and inserts it: `group.add<Rect>({.width = 10, .height = 10})`.
    template <class T>
    Ref<T> add(const typename T::Def& def) {
        return insert(make<T>(def));
    }
    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        return insert(make<T>(std::forward<Args>(args)...));
    }

    /// Takes a child out without removing it, so that it can be inserted again later.
    Ref<Node> detach(Node& child);
    void removeChildren();
    /// `removeSelf` for many nodes, at the cost of one sweep over each of their groups instead of
    /// one for each node. They have left their groups by the time they hear of it.
    static void removeTogether(std::span<const Ref<Node>> nodes);

    int numChildren() const { return static_cast<int>(children_.size()); }
    /// Null when there is no child at that position.
    Ref<Node> childAt(int position) const;
    std::optional<int> positionOf(const Node& child) const;
    /// Walk a copy if the loop may insert or remove.
    const std::vector<Ref<Node>>& children() const { return children_; }

    /// The size of the box around all children, the invisible ones too. Setting it stretches the
    /// group to that size and leaves `xScale` and `yScale` alone.
    double width() const override;
    double height() const override;
    void setWidth(double width) override;
    void setHeight(double height) override;

    std::optional<Bounds> localBounds() const override;
    Transform localTransform() const override;
    /// A group is touched only through its children.
    bool contains(Vec2 /*point*/) const override { return false; }
    void draw(Canvas& canvas) const override;

protected:
    void releaseReferences() override;

private:
    std::span<const Ref<Node>> descendInto() const final { return children_; }
    Vec2 maskOrigin() const final { return {}; }

    std::vector<Ref<Node>> children_;
    Vec2 stretch_ = {1, 1};
};

}  // namespace kw
