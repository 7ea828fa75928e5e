#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/base/Object.h"
#include "platform/base/Signal.h"
#include "platform/scene/Touch.h"
#include "platform/storage/Files.h"

namespace kw {

class Canvas;
class Group;
class Mask;

/// Loads a greyscale picture as a mask: white shows, black hides, and so does all that lies beyond
/// the picture. Null, with a warning, when the file cannot be read.
Ref<Mask> newMask(std::string_view file, Directory directory = Directory::Resource);
/// A mask that shows a square of one unit. Scale it to clip a node to a rectangle.
Ref<Mask> newSquareMask();

/// Something that a node owns and that ends with it, such as a physics body or a decorator.
class Component : public virtual Object {
public:
    /// Ends the component's life, and with it its subscriptions. The node calls it when removed.
    virtual void detach() { markRemoved(); }
};

/// Anything on the display. A new node is in no group and shows once it is inserted into one.
///
/// The placement is plain data: write it, and the next frame shows it. A node's own coordinates
/// have their origin at its anchor point, which lies at (`x`, `y`) in its parent and about which it
/// scales and turns.
class Node : public virtual Object {
public:
    ~Node() override;

    double x = 0;
    double y = 0;
    double xScale = 1;  ///< Negative mirrors.
    double yScale = 1;
    double rotation = 0;   ///< Degrees, clockwise.
    double anchorX = 0.5;  ///< A share of the width, from the left.
    double anchorY = 0.5;
    double alpha = 1;  ///< Multiplied by the parent's; drawn as if clamped to 0..1.
    bool isVisible = true;
    /// Takes touches even while invisible or at alpha 0. A clear fill takes them anyway.
    bool isHitTestable = false;
    BlendMode blendMode = BlendMode::Normal;

    /// Clips the node and its children, and their touches. Its centre lies at (`maskX`, `maskY`)
    /// from the centre of a picture or shape, or from the origin of a group's children.
    Ref<Mask> mask;
    double maskX = 0;
    double maskY = 0;
    double maskScaleX = 1;
    double maskScaleY = 1;
    double maskRotation = 0;

    /// A touch is offered to each node under it, front to back, each followed by those of its
    /// groups that have not had it yet, until a listener answers true.
    HandledSignal<const TouchEvent&> touch;
    HandledSignal<const TapEvent&> tap;

    Vec2 position() const { return {x, y}; }
    void setPosition(double newX, double newY) { x = newX, y = newY; }
    void setPosition(Vec2 point) { setPosition(point.x, point.y); }
    void translate(double dx, double dy) { x += dx, y += dy; }
    void setScale(double scale) { xScale = yScale = scale; }
    void setScale(double newXScale, double newYScale) { xScale = newXScale, yScale = newYScale; }
    void setAnchor(double newX, double newY) { anchorX = newX, anchorY = newY; }
    void setAnchor(ReferencePoint point) { setAnchor(anchorOf(point).x, anchorOf(point).y); }

    /// The size before the node's own scale and rotation. Setting it stretches what is drawn.
    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual void setWidth(double width) = 0;
    virtual void setHeight(double height) = 0;

    /// Fills a shape, colours a text or tints a picture. A plain group ignores it.
    virtual void setFillColor(Color /*color*/) {}

    /// The box in the node's own coordinates; absent for a group with nothing in it.
    virtual std::optional<Bounds> localBounds() const;
    /// The upright box around the node in its parent's coordinates.
    Bounds boundsInParent() const;
    /// The upright box around the node on the screen, in content units.
    virtual Bounds contentBounds() const;
    double contentWidth() const { return contentBounds().width(); }
    double contentHeight() const { return contentBounds().height(); }

    /// From the node's own coordinates (for a group, its children's) to its parent's.
    virtual Transform localTransform() const;
    Transform contentTransform() const;
    Vec2 localToContent(Vec2 point) const { return contentTransform().apply(point); }
    Vec2 contentToLocal(Vec2 point) const { return contentTransform().inverse().apply(point); }

    /// Whether a touch at a point in the node's own coordinates is on it.
    virtual bool contains(Vec2 point) const;

    /// Null for a node that is in no group.
    Group* parent() const { return parent_; }
    void toFront();
    void toBack();

    /// Takes the node off the display for good, with its children. From here on it counts as gone
    /// for listeners, tweens and weak references, but its memory lasts to the end of the frame, so
    /// a node may remove itself in its own callback and carry on. Harmless the second time.
    void removeSelf();

    template <std::derived_from<Component> T>
    T& addComponent(Ref<T> component) {
        components_.push_back(component);
        return *component;
    }
    /// The first living component of that kind, or null.
    template <class T>
    T* component() const {
        for (const auto& candidate : components_) {
            auto* found = dynamic_cast<T*>(candidate.get());
            if (found && !candidate->isRemoved()) return found;
        }
        return nullptr;
    }

    /// Adds the node's own picture to the frame. The canvas already holds its transform, opacity,
    /// blend mode and mask.
    virtual void draw(Canvas& canvas) const = 0;
    /// Sets the canvas up for the node, draws it if it shows, and puts the canvas back.
    void render(Canvas& canvas) const;

protected:
    Node();

    /// A box of that size with its anchor point at the origin.
    Bounds anchoredBox(Size size) const;

    /// Called once by `removeSelf`, on the node and on each of its descendants, just before it
    /// counts as gone. Never called from a destructor.
    virtual void onRemove() {}
    /// Lets go of whatever might hold the node in turn, such as listeners. Called at the end of the
    /// frame in which it was removed, and when the stage ends. An override calls its base's.
    virtual void releaseReferences();

private:
    friend class Group;
    friend class Stage;

    virtual std::span<const Ref<Node>> descendInto() const { return {}; }
    virtual Vec2 maskOrigin() const;
    Transform maskTransform() const;

    /// Ends the life of the node and its descendants, telling each.
    void retire();
    void retireSilently();
    /// Appends the nodes under a point, front to back.
    void collectHits(Vec2 pointInParent, std::vector<Ref<Node>>& hits);

    Group* parent_ = nullptr;
    /// Set from the start of the removal, during which the node still counts as alive.
    bool isLeaving_ = false;
    Ref<const void> census_;
    std::vector<Ref<Component>> components_;
};

/// Removes the node, if there is one, and lets go of it.
template <class T>
void removeNode(Ref<T>& node) {
    if (const auto removed = std::exchange(node, nullptr)) removed->removeSelf();
}

}  // namespace kw
