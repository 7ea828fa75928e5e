/*
 * Repeats an image or a sprite along one axis or both. Tiler turns the params into a run across
 * and a run down, and fill picks a horizontal line, a vertical line or a block, which is a
 * vertical run of horizontal lines. All of them go through repeat, which places and mirrors the
 * pieces and fits the group to the wanted length. The tiles are also listed in the result's
 * images, apart from the nested groups that hold them.
 */
#include "kwlibrary/ui/KWStyle.h"
#include "kwlibrary/ui/StyleResolution.h"
#include "platform/base/Format.h"

namespace kw::KWStyle {
namespace {

enum class Axis { X, Y };

/// How a run of tiles, or of lines of them, goes along one axis.
struct Run {
    // Tiler initialises these fields by position, so their order must match its constructor.
    Axis axis;
    double length;
    // The run goes on until both the length is covered and this count is reached.
    int leastCount;
    // Added to a piece's size to give the step. A negative gap overlaps the tiles, as long as the
    // step stays above 0.
    double gap;
    bool mirrors;

    bool isWanted() const { return length > 0 || leastCount > 0; }
};

class Tiler {
public:
    Tiler(TiledImage& result, const TiledImageParams& params)
        : result_(result),
          params_(params),
          across_{Axis::X, params.width, params.tiling.horizontalTiles, params.tiling.tileOffsetX,
                  params.tiling.mirrorHorizontally},
          down_{Axis::Y, params.height, params.tiling.verticalTiles, params.tiling.tileOffsetY,
                params.tiling.mirrorVertically} {}

    void fill() const {
        // With neither axis wanted this still makes a vertical line, whose loop adds no tiles, so
        // the result holds an empty group.
        if (!across_.isWanted()) {
            result_.insert(newVerticalLine());
        } else {
            result_.insert(down_.isWanted() ? newBlock() : newHorizontalLine());
        }
    }

private:
    Ref<Node> newHorizontalLine() const {
        return repeat(across_, "addNewHorizontalLine - tileOffsetX + tile width",
                      [this] { return newTile("addNewHorizontalLine"); });
    }

    Ref<Node> newVerticalLine() const {
        return repeat(down_, "addNewVerticalLine - tileOffsetY + tile height",
                      [this] { return newTile("addNewVerticalLine"); });
    }

    // Each piece is a whole line, already fitted to its width, so vertical mirroring flips entire
    // lines.
    Ref<Node> newBlock() const {
        return repeat(down_, "addNewBlock - tileOffsetY + line height",
                      [this] { return newHorizontalLine(); });
    }

    Ref<Node> newTile(std::string_view lineName) const {
        return result_.images.emplace_back(
            internal::explained(concat("ERROR : Style : ", lineName, " - invalid tile image"),
                                [this] { return newImage(params_.image); }));
    }

    /// `stepName` says in a message which sum failed to move the run on.
    Ref<Node> repeat(const Run& run, std::string_view stepName,
                     const std::function<Ref<Node>()>& newPiece) const {
        const bool isAcross = run.axis == Axis::X;
        const auto group = make<Group>();
        double position = 0;
        // Whole tiles are added until the length is reached. Tiles 30 wide without a gap, for a
        // length of 100, go to 0, 30, 60 and 90; together they span 120, and the group is then
        // squeezed to 100.
        for (int count = 0; position < run.length || count < run.leastCount; ++count) {
            const auto piece = group->insert(newPiece());
            piece->setPosition(isAcross ? Vec2{position, 0} : Vec2{0, position});
            // Flips the second, fourth and later even pieces, by multiplying so that a scale the
            // piece already has is kept.
            if (run.mirrors && count % 2 == 1) (isAcross ? piece->xScale : piece->yScale) *= -1;

            const double step =
                run.gap + (isAcross ? piece->contentWidth() : piece->contentHeight());
            // A step of 0 or less would keep the loop from ending: a tile of 30 with a gap of -30
            // stops here. Written as a negation so that NaN fails too.
            if (!(step > 0)) fail(concat("ERROR: Style : ", stepName, " is negative"));
            position += step;
        }
        // A length of 0 is honoured too: a run that only asked for a count of tiles is then
        // squeezed flat, which a caller that wants the tiles seen avoids with `constrainScale`.
        if (!params_.tiling.constrainScale) {
            isAcross ? group->setWidth(run.length) : group->setHeight(run.length);
        }
        return group;
    }

    // These refer to the caller's objects, so a Tiler is used up within the call that creates it.
    TiledImage& result_;
    const TiledImageParams& params_;
    Run across_;
    Run down_;
};

}  // namespace

Ref<TiledImage> newTiledImage(const TiledImageParams& params) {
    auto image = make<TiledImage>();
    Tiler(*image, params).fill();
    return image;
}

Ref<TiledSprite> newTiledSprite(const TiledSpriteParams& params) {
    // Capturing by reference is enough, since the builder is called only while fill runs below. As
    // a builder's result, each sprite comes back from newImage unchanged.
    const auto newTile = [&params] {
        auto tile = newSprite(params.imageSheet, params.sequenceData);
        if (!params.sequenceName.empty()) tile->setSequence(params.sequenceName);
        return tile;
    };
    const TiledImageParams tiles = {
        .image = {.builder = newTile},
        .width = params.width,
        .height = params.height,
        .tiling = {.tileOffsetX = params.tileOffsetX, .tileOffsetY = params.tileOffsetY}};
    auto sprite = make<TiledSprite>();
    Tiler(*sprite, tiles).fill();
    return sprite;
}

}  // namespace kw::KWStyle
