/*
 * Assembles headers, holders, level bars and page markers from styled images and labels. A factory
 * resolves the style, builds the parts and gives them to a group, which is then placed as a whole.
 * Header, Holder and PageMarker insert the background or the dots first, so that the label or the
 * current marker lies on top. They keep references to the parts that change later, such as a label
 * whose text is replaced.
 */
#include "kwlibrary/ui/KWStylePanels.h"

#include "kwlibrary/ui/StyleResolution.h"
#include "platform/base/Format.h"

namespace kw {

Header::Header(const Ref<Node>& background, const Ref<Label>& label) : label_(label) {
    anchorChildren = true;
    insert(background);
    insert(label);
}

// The inserts happen in the member initialisers, which run in the order the members are declared.
// background_ is declared before label_, and swapping them would put the label behind the
// background.
Holder::Holder(const Ref<Node>& background, const Ref<Label>& label)
    : background_(insert(background)), label_(insert(label)) {
    anchorChildren = true;
    // Puts the background's position at the group's origin, from which the label's offsets are
    // counted.
    background->setPosition(0, 0);
}

PageMarker::PageMarker(std::vector<Ref<Node>> markers, const Ref<Node>& currentMarker)
    : markers_(std::move(markers)), currentMarker_(currentMarker) {
    anchorChildren = true;
    // Goes through markers_ because the parameter has already been moved from. The current marker
    // is inserted afterwards, at the origin, where newPageMarker places the first dot, so page 1
    // is marked from the start.
    for (const auto& marker : markers_) {
        insert(marker);
    }
    insert(currentMarker)->setPosition(0, 0);
}

// Takes the position from the dot itself, so it needs no knowledge of the spacing. With three
// dots, index 3 goes to markers_[2], while 0 and 4 leave the marker where it is.
void PageMarker::setIndex(int index) {
    if (index < 1 || index > std::ssize(markers_)) return;
    currentMarker_->setPosition(markers_[index - 1]->position());
}

namespace KWStyle {
namespace {

using namespace internal;

// Wraps newImage so that a failure is reported with the part that could not be made.
Ref<Node> newPart(const ImageSpec& spec, std::string_view failure) {
    return explained(concat("ERROR : KWStyle : ", failure), [&] { return newImage(spec); });
}

// Only a tiled background has a use for the sizes, and each falls back to the style's separately.
// For a plain image the call's width and height are ignored.
Ref<Node> newHeaderBackground(const HeaderStyle& style, const HeaderParams& params) {
    if (!style.tiled) return newImage(style.image);
    return newTiledImage({.image = style.image,
                          .width = params.width.value_or(style.width),
                          .height = params.height.value_or(style.height),
                          .tiling = style.tiling});
}

}  // namespace

Ref<Header> newHeader(const HeaderParams& params) {
    // A missing style becomes an empty HeaderStyle, so a call without one gets past the lookup and
    // fails at the background instead.
    const auto style = getStyle(params.style ? params.style : HeaderStyle{}, params.styleSheet,
                                kHeader, "newHeader");
    const auto background =
        explained("ERROR : KWStyle : newHeader - Cant find header background image",
                  [&] { return newHeaderBackground(*style, params); });
    auto header = make<Header>(background, newText({.label = params.label,
                                                    .style = style->text,
                                                    .x = style->xOffset,
                                                    .y = style->yOffset,
                                                    .width = style->textWidth,
                                                    .height = style->textHeight,
                                                    .align = style->textAlign,
                                                    .shadowStyle = style->shadowText,
                                                    .shadowOffset = style->shadowOffset}));
    header->setPosition(params.x, params.y);
    return header;
}

Ref<Holder> newHolder(const HolderParams& params) {
    const auto style = styleOf(params, kHolder, "newHolder");
    const auto background = newPart(style->image, "newHolder - Cant find holder background");
    auto holder = make<Holder>(background, newText({.label = params.label,
                                                    .style = style->text,
                                                    .x = style->xOffset,
                                                    .y = style->yOffset,
                                                    .anchorX = style->anchorX,
                                                    .anchorY = style->anchorY,
                                                    .referencePoint = style->referencePoint,
                                                    .width = style->textWidth,
                                                    .height = style->textHeight,
                                                    .align = style->align,
                                                    .shadowStyle = style->shadowText,
                                                    .shadowOffset = style->shadowOffset}));
    holder->setPosition(params.x, params.y);
    return holder;
}

// Leaves the percentage unset; newLevelBar sets it once the bar is complete.
Ref<LevelBar> internal::assembleLevelBar(const LevelBarStyle& style, const LevelBarParams& params) {
    auto bar = make<LevelBar>(
        {.label = newText({.style = style.text}),
         .background = newPart(style.background, "newLevelBar - Cant find level bar background"),
         .fill = newPart(style.fill, "newLevelBar - Cant find level bar fill"),
         .mask = newMask(style.mask),
         .levelStringFormat = params.levelStringFormat,
         .barOffset = {params.xOffset, params.yOffset},
         .minX = params.minX,
         .maxX = params.maxX});
    bar->setPosition(params.x, params.y);
    bar->setLevelString(params.initialLevel);
    return bar;
}

Ref<LevelBar> newLevelBar(const LevelBarParams& params) {
    auto bar = assembleLevelBar(*styleOf(params, kLevelBar, "newLevelBar"), params);
    // Not animated, so that a new bar shows its initial percentage at once.
    bar->setPercentComplete({.percent = params.initialPercent, .notAnimated = true});
    return bar;
}

// With no pages there are no dots, but the marker of the current page is still made.
Ref<PageMarker> newPageMarker(const PageMarkerParams& params) {
    const auto style = styleOf(params, kPageMarker, "newPageMarker");
    std::vector<Ref<Node>> dots;
    for (int page = 0; page < params.pageNumber; ++page) {
        dots.push_back(newImage(style->defaultImage));
        // Counts from 0, which leaves the first dot at the origin: an xOffset of 10 puts three
        // dots at 0, 10 and 20.
        dots.back()->setPosition(Vec2{params.xOffset, params.yOffset} * page);
    }
    auto marker = make<PageMarker>(std::move(dots), newImage(style->overImage));
    marker->setPosition(params.x, params.y);
    return marker;
}

}  // namespace KWStyle

}  // namespace kw
