#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kwlibrary/ui/KWStyle.h"
#include "kwlibrary/ui/LevelBar.h"

namespace kw {

// The label styles named in these are looked up in the default sheet, wherever the outer style
// came from.

struct HeaderStyle {
    ImageSpec image;
    bool tiled = false;
    Tiling tiling;
    /// Of a tiled background, when the call gives no size.
    double width = 0, height = 0;

    StyleRef<TextStyle> text, shadowText;
    ShadowOffset shadowOffset;
    /// The label's centre from the background's.
    double xOffset = 0, yOffset = 0;
    double textWidth = 0, textHeight = 0;
    TextAlign textAlign = TextAlign::Left;
};

struct HolderStyle {
    ImageSpec image;

    StyleRef<TextStyle> text, shadowText;
    ShadowOffset shadowOffset;
    /// The label's anchor point from the background's centre.
    double xOffset = 0, yOffset = 0;
    double anchorX = 0.5, anchorY = 0.5;
    /// Wins over the anchors.
    std::optional<ReferencePoint> referencePoint;
    double textWidth = 0, textHeight = 0;
    TextAlign align = TextAlign::Left;
};

struct LevelBarStyle {
    StyleRef<TextStyle> text;
    ImageSpec background, fill;
    /// The file that clips the fill.
    std::string mask;
};

struct PageMarkerStyle {
    /// A page's dot, and the marker of the current page.
    ImageSpec defaultImage, overImage;
};

/// A title on a background, centred as a whole on the group's position.
class Header : public Group {
public:
    Header(const Ref<Node>& background, const Ref<Label>& label);

    Label& label() const { return *label_; }
    void setText(const std::string& text) { label_->setText(text); }

private:
    Ref<Label> label_;
};

/// A value on a background. The label's anchor point keeps its place as the text changes.
class Holder : public Group {
public:
    Holder(const Ref<Node>& background, const Ref<Label>& label);

    Node& background() const { return *background_; }
    Label& label() const { return *label_; }
    void setValue(const std::string& text) { label_->setText(text); }

private:
    Ref<Node> background_;
    Ref<Label> label_;
};

/// A dot for each page, and a marker over that of the current one.
class PageMarker : public Group {
public:
    PageMarker(std::vector<Ref<Node>> markers, const Ref<Node>& currentMarker);

    const std::vector<Ref<Node>>& markers() const { return markers_; }
    Node& currentMarker() const { return *currentMarker_; }
    /// Counts from 1; an index without a dot is ignored.
    void setIndex(int index);

private:
    std::vector<Ref<Node>> markers_;
    Ref<Node> currentMarker_;
};

namespace KWStyle {

struct HeaderParams {
    std::string label;
    /// Required: a header has no default background.
    StyleRef<HeaderStyle> style;
    double x = centerX(), y = screenTop();
    /// Of a tiled background.
    std::optional<double> width, height;
    StyleSheetRef styleSheet;
};
Ref<Header> newHeader(const HeaderParams& params = {});

struct HolderParams {
    std::string label;
    StyleRef<HolderStyle> style;
    double x = screenRight(), y = screenTop();
    StyleSheetRef styleSheet;
};
Ref<Holder> newHolder(const HolderParams& params = {});

struct LevelBarParams {
    StyleRef<LevelBarStyle> style;
    std::string levelStringFormat = "LEVEL %02d";
    int initialLevel = 1;
    double initialPercent = 0;
    double x = centerX(), y = centerY();
    /// From the label's right end to the middle of the bar's left side.
    double xOffset = 5, yOffset = -3;
    /// The fill's x from the bar's centre, when empty and when full.
    double minX = 0, maxX = 0;
    StyleSheetRef styleSheet;
};
Ref<LevelBar> newLevelBar(const LevelBarParams& params = {});

struct PageMarkerParams {
    StyleRef<PageMarkerStyle> style;
    int pageNumber = 0;  ///< How many pages there are.
    double x = centerX(), y = screenBottom();
    /// From one dot to the next.
    double xOffset = 10, yOffset = 0;
    StyleSheetRef styleSheet;
};
Ref<PageMarker> newPageMarker(const PageMarkerParams& params = {});

}  // namespace KWStyle

}  // namespace kw
