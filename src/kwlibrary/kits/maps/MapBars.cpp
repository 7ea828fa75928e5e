/*
 * Draws the scroll indicators of a map: a track below the view and one to its right, a slider on
 * each, and arrows on the sliders if a picture is given. The tracks come first, because the
 * sliders take their size and place from them. makeSliders works everything out anew from the
 * map's bounds, while moveSliders only adds a shift to where the sliders are.
 */
#include "kwlibrary/kits/maps/MapBars.h"

#include "platform/base/Format.h"
#include "platform/scene/Image.h"
#include "platform/scene/Shapes.h"

namespace kw {

namespace {

constexpr Color kTrackColor = Color::bytes(175, 175, 175).withAlpha(0.75);
constexpr double kBottomArrowRotation = 90;

}  // namespace

MapBars::MapBars(BarParams params, const Bounds& view, const Bounds& map)
    : params_(std::move(params)), view_(view) {
    bottomBar = addBottomTrack();
    sideBar = addSideTrack();
    if (params_.customArrow) {
        // Both arrows use one picture, turned for the bottom bar. Their place is provisional:
        // makeSliders puts them on the sliders, so they have to exist before it runs.
        bottomArrow = addPicture(*params_.customArrow, {});
        bottomArrow->rotation = kBottomArrowRotation;
        sideArrow = addPicture(*params_.customArrow, {});
    }
    makeSliders(map);
}

void MapBars::makeSliders(const Bounds& map) {
    removeNode(bottomSlider);
    removeNode(sideSlider);

    // Track units for each unit of map, so the map's size must not be zero. With a track and a
    // view of 300 and a map of 1200 this is 0.25, and the slider is 75 long. If the map's centre
    // is 100 to the right of the view's, the slider sits 25 left of the track's centre.
    const Vec2 trackPerMap = {bottomBar->width() / map.width(), sideBar->height() / map.height()};
    const Vec2 offCenter = view_.center() - map.center();
    const Color fill = params_.customSliderRGB.toColor();
    bottomSlider = addBar(bottomBar->position() + Vec2{offCenter.x * trackPerMap.x, 0},
                          {view_.width() * trackPerMap.x, params_.width}, fill);
    sideSlider = addBar(sideBar->position() + Vec2{0, offCenter.y * trackPerMap.y},
                        {params_.width, view_.height() * trackPerMap.y}, fill);

    if (!params_.customArrow) return;
    // The new sliders were added in front, so the arrows have to be raised above them again.
    bottomArrow->toFront();
    sideArrow->toFront();
    placeArrows();
}

void MapBars::moveSliders(Vec2 shift, const Bounds& map) {
    // The slider runs against the map: a map 1200 wide that moves 40 to the right takes the slider
    // on a track of 300 10 to the left. Nothing is clamped here, so the shift has to be the one
    // the map really made.
    bottomSlider->x -= shift.x / map.width() * bottomBar->width();
    sideSlider->y -= shift.y / map.height() * sideBar->height();
    if (params_.customArrow) placeArrows();
}

void MapBars::setTracksVisible(bool isShown) {
    bottomBar->isVisible = sideBar->isVisible = isShown;
}

void MapBars::setSlidersVisible(bool isShown) {
    bottomSlider->isVisible = sideSlider->isVisible = isShown;
}

void MapBars::setArrowsVisible(bool isShown) {
    // Without a picture the arrows were not made, so there is nothing to switch.
    if (params_.customArrow) bottomArrow->isVisible = sideArrow->isVisible = isShown;
}

Ref<Node> MapBars::addBar(Vec2 center, Size size, Color fill) {
    return add<Rect>({.x = center.x,
                      .y = center.y,
                      .width = size.width,
                      .height = size.height,
                      .cornerRadius = params_.width / 2,
                      .fill = fill});
}

Ref<Node> MapBars::addPicture(const BarImage& image, Vec2 center) {
    const auto picture =
        Image::fromFile({.file = image.file, .width = image.width, .height = image.height});
    check(picture != nullptr, concat("A map's scroll bar needs the image ", image.file));
    picture->setPosition(center);
    return insert(picture);
}

Ref<Node> MapBars::addBottomTrack() {
    if (const auto& image = params_.bottomBarBG) {
        // Pictures are placed by their centre. The left edge lines up with the view, while the
        // centre lies a full height below it: 10 high under a border at 480, it spans 485 to 495
        // before the offsets.
        return addPicture(*image, {view_.xMin + image->width / 2 + image->xOffset,
                                   view_.yMax + image->height + image->yOffset});
    }
    return addBar({view_.center().x, view_.yMax + params_.width + params_.yOffset},
                  {view_.width(), params_.width}, kTrackColor);
}

Ref<Node> MapBars::addSideTrack() {
    if (const auto& image = params_.sideBarBG) {
        return addPicture(*image, {view_.xMax + image->width + image->xOffset,
                                   view_.yMin + image->height / 2 + image->yOffset});
    }
    // The centre is one bar width outside the view, which leaves a gap of half a width.
    return addBar({view_.xMax + params_.width + params_.xOffset, view_.center().y},
                  {params_.width, view_.height()}, kTrackColor);
}

void MapBars::placeArrows() {
    bottomArrow->setPosition(bottomSlider->position());
    sideArrow->setPosition(sideSlider->position());
}

}  // namespace kw
