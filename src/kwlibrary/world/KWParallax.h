#pragma once

#include <vector>

#include "kwlibrary/world/KWGridController.h"

namespace kw {

struct ParallaxLayerParams {
    GridParams grid;  ///< Its `group` is replaced by the layer's own.
    /// Where the layer starts.
    double layerXOffset = 0, layerYOffset = 0;
    /// The share of every movement that the layer follows.
    PerAxis<double> velocityFactor = 1.0;
    /// The position at which the layer is inserted; 1 is behind those made before it.
    int zIndex = 1;
};

struct ParallaxParams {
    std::vector<ParallaxLayerParams> layers;
    double velocity = 1;
    Vec2 orientation = {-1, 0};
};

/// A background of tiled layers, of which the far ones move less than the near ones.
class KWParallax : public Group {
public:
    struct Layer {
        Ref<Group> group;
        Ref<KWGridController> grid;
        PerAxis<double> velocityFactor;
    };

    using Def = ParallaxParams;
    explicit KWParallax(const Def& params);

    /// Between `start` and `stop` every frame moves by `orientation` times `velocity`.
    double velocity;
    Vec2 orientation;

    /// In the order in which they were given.
    const std::vector<Layer>& layers() const { return layers_; }

    /// Moves each layer by its share, and leaves the group itself where it is.
    void move(double dx, double dy);
    /// Moves the group, and holds each layer back so that it travels only its share of the way.
    /// This hides the plain `setPosition` of a node; write `x` and `y` to move all as one.
    void setPosition(double newX, double newY);
    /// Empties every layer and has it show the screenful at that point from the next movement on.
    void loadPosition(double localX, double localY);

    void start();
    void stop() { frames_.remove(); }
    /// The step of one frame.
    void enterFrame();

private:
    void shiftLayers(Vec2 movement, Vec2 alreadyMoved);

    std::vector<Layer> layers_;
    Listener frames_;
};

}  // namespace kw
