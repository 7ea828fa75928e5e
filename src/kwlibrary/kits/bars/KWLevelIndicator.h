#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "kwlibrary/ui/Styles.h"
#include "platform/scene/Group.h"

namespace kw {

struct LevelMarkerParams {
    ImageSpec emptyImage, fullImage;
};

struct DiscreteIndicatorParams {
    /// One marker for each level, the first at the indicator's origin.
    std::vector<LevelMarkerParams> levels;
    struct Offset {
        /// From one marker to the next.
        double x = 0, y = 0;
        /// From the first marker to the last. These win over the steps.
        std::optional<double> width, height;
    } offset;
    int initialLevel = 1;
};

/// Shows one of its two pictures.
class LevelMarker : public Group {
public:
    explicit LevelMarker(const LevelMarkerParams& params);

    void setFull(bool isFull);
    Node& emptyImage() const { return *emptyImage_; }
    Node& fullImage() const { return *fullImage_; }

private:
    Ref<Node> emptyImage_;
    Ref<Node> fullImage_;
};

/// Shows a level as a row of markers, of which that many are full.
class KWLevelIndicator : public Group {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWLevelIndicator";

    static Ref<KWLevelIndicator> newDiscreteIndicator(const DiscreteIndicatorParams& params = {});

    /// Any level will do: below 1 none is full, and beyond the last all are.
    void setLevel(int level);
    const std::vector<Ref<LevelMarker>>& markers() const { return markers_; }

private:
    std::vector<Ref<LevelMarker>> markers_;
};

}  // namespace kw
