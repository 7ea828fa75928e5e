/*
 * Scrolls tiled background layers at different rates. The constructor gives each layer a group and
 * a grid of its own, and every later movement goes through shiftLayers, which translates a layer's
 * group and then updates its grid so that the tiles follow. While started, the frame listener
 * feeds it steady movements through move.
 */
#include "kwlibrary/world/KWParallax.h"

#include "platform/time/EventLoop.h"

namespace kw {

KWParallax::KWParallax(const Def& params)
    : velocity(params.velocity), orientation(params.orientation) {
    for (const ParallaxLayerParams& layer : params.layers) {
        const auto group = make<Group>();
        insertAt(layer.zIndex, group);

        // A copy, because the grid must fill this layer's group whatever group the caller's
        // parameters name.
        GridParams gridParams = layer.grid;
        gridParams.group = group;
        const auto grid = newGridController(gridParams);
        group->setPosition(layer.layerXOffset, layer.layerYOffset);
        grid->update();
        layers_.push_back({group, grid, layer.velocityFactor});
    }
}

void KWParallax::move(double dx, double dy) {
    shiftLayers({dx, dy}, {});
}

void KWParallax::setPosition(double newX, double newY) {
    // Taken before the group moves; afterwards the difference would be zero.
    const Vec2 movement = Vec2{newX, newY} - position();
    Group::setPosition(newX, newY);
    shiftLayers(movement, movement);
}

/// Gives each layer its share of `movement`, of which the whole group has made `alreadyMoved`.
void KWParallax::shiftLayers(Vec2 movement, Vec2 alreadyMoved) {
    for (const Layer& layer : layers_) {
        // Listeners run by a grid's update may remove this group, so that is checked before each
        // layer.
        if (isRemoved()) return;
        // With a factor of 0.25 and a movement of 10, move shifts the layer by 2.5; setPosition
        // shifts it by 2.5 - 10 = -7.5 inside a group that has moved 10, again 2.5 in all.
        layer.group->translate(movement.x * layer.velocityFactor.x - alreadyMoved.x,
                               movement.y * layer.velocityFactor.y - alreadyMoved.y);
        layer.grid->update();
    }
}

void KWParallax::loadPosition(double localX, double localY) {
    for (const Layer& layer : layers_) {
        // Must come first: finish also clears the buffer, and would discard what loadCoordinate
        // puts there.
        layer.grid->finish();
        layer.grid->loadCoordinate(localX, localY);
    }
}

void KWParallax::start() {
    if (!frames_.isActive())
        frames_ = eventLoop().enterFrame.listen(*this, &KWParallax::enterFrame);
}

void KWParallax::enterFrame() {
    move(velocity * orientation.x, velocity * orientation.y);
}

}  // namespace kw
