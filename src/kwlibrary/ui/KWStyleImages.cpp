/*
 * Builds the picture nodes that styles describe: images, images with states, gradients and
 * backgrounds. An ImageSpec is tried in a fixed order, first its builder, then an atlas frame,
 * then a file. newImage fails when nothing comes of that, while newBackground may return null for
 * a style with nothing to draw.
 */
#include "kwlibrary/core/Diagnostics.h"
#include "kwlibrary/core/KWUtil.h"
#include "kwlibrary/ui/KWStyle.h"
#include "kwlibrary/ui/StyleResolution.h"

namespace kw {

ImageSpec StyleAtlas::image(std::string name) const {
    return {.name = std::move(name), .imageSheet = imageSheet, .sheetInfo = sheetInfo};
}

namespace KWStyle {
namespace {

using namespace internal;

// Needs both halves of the atlas; a spec with only one of them is treated as a file.
bool namesFrame(const ImageSpec& spec) {
    return isGiven(spec.imageSheet) && isGiven(spec.sheetInfo);
}

/// Null when the frame or the file is not there.
Ref<Node> loadPicture(const ImageSpec& spec) {
    if (namesFrame(spec)) {
        const auto [sheet, info] = newImageSheet(spec.imageSheet, spec.sheetInfo);
        return imageFromImageSheet(sheet, info, spec.name, spec.useVeltoMetatable);
    }
    if (spec.width && spec.height) {
        return Image::fromFile({.file = spec.name, .width = spec.width, .height = spec.height});
    }
    // The warning goes first because it carries the image's name, which the failure message does
    // not.
    warnIn("KWStyle", "newImage", "could not create image " + injectiveToString(spec.name));
    failIn("KWStyle", "newImage", "an image needs an atlas, or a width and a height");
}

}  // namespace

Ref<Node> newImage(const ImageSpec& spec) {
    Ref<Node> image = spec.builder ? spec.builder() : loadPicture(spec);
    if (!image) failIn("KWStyle", "newImage", "cant find image " + spec.name);
    // A builder's node is returned as it was built: the spec's colour and rotation apply only to
    // loaded pictures. The null check above covers both.
    if (spec.builder) return image;
    if (spec.color) image->setFillColor(*spec.color);
    image->rotation = spec.rotation;
    return image;
}

// Explicit sizes win and need no atlas, so 40 by 20 is returned without a lookup. If just one of
// the two is given it is ignored, and the frame's size is used.
std::optional<Size> getImageSize(const ImageSpec& spec) {
    if (spec.width && spec.height) return Size{*spec.width, *spec.height};
    if (!isGiven(spec.sheetInfo) || spec.name.empty()) return std::nullopt;
    return imageFromImageSheetSize(spec.sheetInfo, spec.name);
}

Ref<StateImage> newStateImage(const StateImageParams& params) {
    const auto [sheet, info] = newImageSheet(params.imageSheet, params.sheetInfo);
    std::map<Value, std::vector<int>> frames;
    for (const auto& [state, name] : params.states) {
        frames[state] = frameIndexesFromImageSheetByName(*info, {name});
    }
    auto image = make<StateImage>(sheet, frames);
    // Without an initial state the image stays in the state it was constructed with.
    if (!params.initialState.isNothing()) image->setImageState(params.initialState);
    return image;
}

Ref<Rect> newGradient(const GradientParams& params) {
    // A missing style is replaced by a default GradientStyle before the lookup, so a gradient can
    // be made without naming one.
    const auto style = getStyle(params.style ? params.style : GradientStyle{}, params.styleSheet,
                                kGradient, "newGradient");
    auto rect = make<Rect>({.width = params.width, .height = params.height});
    rect->setFillGradient({style->initialColor, style->finalColor, style->orientation});
    return rect;
}

// Unlike newImage, this reads only the builder, the name and the atlas; the spec's size, colour
// and rotation have no effect.
Ref<Node> newBackgroundImage(const ImageSpec& spec) {
    if (spec.builder) return spec.builder();
    if (!namesFrame(spec)) return bgImageFromImageName(spec.name);
    const auto [sheet, info] = newImageSheet(spec.imageSheet, spec.sheetInfo);
    return bgImageFromImageSheet(sheet, info, spec.name);
}

// Tiling is considered first, then an image, then a plain colour. The call's width and height each
// win over the style's, but the image branch uses neither.
Ref<Node> newBackground(const BackgroundParams& params) {
    const auto style = styleOf(params, kBackground, "newBackground");
    const auto width = params.width ? params.width : style->width;
    const auto height = params.height ? params.height : style->height;
    if (style->tiled) {
        return newTiledImage({.image = style->image.value_or(ImageSpec{}),
                              .width = width.value_or(0),
                              .height = height.value_or(0),
                              .tiling = style->tiling});
    }
    if (style->image) {
        return style->tiling.constrainScale ? newImage(*style->image)
                                            : newBackgroundImage(*style->image);
    }
    // A plain rectangle needs a colour and both sizes; if one is missing the result is null, so
    // callers must be ready for that.
    if (!style->color || !width || !height) return nullptr;
    return make<Rect>({.width = *width, .height = *height, .fill = *style->color});
}

}  // namespace KWStyle

}  // namespace kw
