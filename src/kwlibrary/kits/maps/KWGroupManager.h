#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/scene/Group.h"

namespace kw {

/// One piece of a large map.
struct MapElement {
    /// Its left and top edges in the manager, and where its node is put.
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    /// Its node goes in front of all that the manager holds, and not behind.
    bool isForeground = false;
    std::function<Ref<Node>(const MapElement&)> create;
    /// Takes what `create` made off the display. The manager itself never does.
    std::function<void(const MapElement&, Node&)> destroy;
};

struct GroupManagerParams {
    std::vector<MapElement> elements;  ///< At least one.
};

/// A map of many pieces, of which only those on or near the screen exist. It always measures as
/// the whole map. Its three movement operations are the callbacks of a `KWBigMapScroll`:
/// `.onMoving = manager->whileAlive(&KWGroupManager::onMoving)`.
class KWGroupManager : public Group {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWGroupManager";
    /// A piece within this many units of the screen counts as on it.
    static constexpr double kScreenMargin = 100;

    /// For `newGroupManager`.
    explicit KWGroupManager(std::vector<MapElement> elements);

    /// Measures the map and makes the pieces that are on the screen.
    void initialize();

    double getWidth() const { return box_.width(); }
    double getHeight() const { return box_.height(); }
    bool isOutOfScreen(const MapElement& element) const;

    /// The element at a position counted from 1. A change to it counts from the next update.
    MapElement& element(int index) { return pieces_.at(index - 1).element; }
    /// Its node, or null while it is not made.
    Node* object(int index) const { return pieces_.at(index - 1).node.get(); }

    bool onStartMoving() const { return true; }
    /// Makes the pieces that have come near the screen, and unmakes those that have left it.
    bool onMoving();
    bool onStopMoving() const { return true; }

private:
    struct Piece {
        MapElement element;
        Ref<Node> node;
    };

    void makePiece(Piece& piece);

    std::vector<Piece> pieces_;
    Bounds box_;
};

Ref<KWGroupManager> newGroupManager(GroupManagerParams params);

}  // namespace kw
