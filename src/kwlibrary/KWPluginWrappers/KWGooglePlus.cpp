/*
 * Shows a native plus-one button, a drawn rectangle, or both at once. `load` decides from the
 * store, the debug flag and the presence of the plug-in, and keeps the decision in `plugin_` and
 * `usesPlaceholder_`, which the other methods follow. A placement works out one size and anchor
 * offset in native points, and each route then converts units for itself.
 */
#include "kwlibrary/KWPluginWrappers/KWGooglePlus.h"

#include "kwlibrary/KWNatives/NativePlugin.h"
#include "kwlibrary/KWPluginWrappers/KWNativeInfo.h"
#include "kwlibrary/core/KWConfig.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Stage.h"

namespace kw {

namespace {

constexpr Color kPlaceholderColor = {1, 0, 0};

/// In native points, by annotation and then by size: small, medium, tall, standard.
constexpr Size kButtonSizes[3][4] = {
    {{24, 15}, {32, 20}, {50, 20}, {38, 24}},
    {{70, 15}, {90, 20}, {50, 60}, {106, 24}},
    {{450, 15}, {450, 20}, {450, 20}, {450, 24}},
};

}  // namespace

void KWGooglePlus::load() {
    KWNativeInfo::shared();
    const auto plugin = findNativePlugin<KWNGooglePlus>();
    // Leaving here keeps `plugin_` null and `usesPlaceholder_` false, so nothing is placed and
    // `isVisible` is false. The lookup has already run, so a missing plug-in is still reported.
    if (!KWStore().google && !configKW().debug) return;

    plugin_ = plugin;
    if (plugin_) {
        print("KWGooglePlus: using NativeModule with bundle '", configKW().androidBundle, "'");
        plugin_->init(configKW().androidBundle);
    }
    usesPlaceholder_ = !plugin_ || configKW().debug;
    if (usesPlaceholder_) print("KWGooglePlus: using DummyModule");
}

bool KWGooglePlus::newPlusOneButton(double x, double y, PlusOneSize size,
                                    PlusOneAnnotation annotation, double anchorX, double anchorY) {
    // The enum values serve as indexes, so their order must match the table's rows and columns.
    const Size extent = kButtonSizes[static_cast<int>(annotation)][static_cast<int>(size)];
    // A 38 by 24 button anchored at (0.5, 0.5) gets an offset of (19, 12).
    const Vec2 offset = {anchorX * extent.width, anchorY * extent.height};
    const bool isPlaced = plugin_ && placeNativeButton({x, y}, offset, size, annotation);
    if (usesPlaceholder_) placePlaceholder({x, y}, offset, extent);
    return isPlaced && !usesPlaceholder_;
}

bool KWGooglePlus::removePlusOneButton() {
    const bool isRemoved = plugin_ && plugin_->removePlusOneButton();
    removePlaceholder();
    return isRemoved && !usesPlaceholder_;
}

bool KWGooglePlus::placeNativeButton(Vec2 point, Vec2 offset, PlusOneSize size,
                                     PlusOneAnnotation annotation) {
    const Vec2 native = KWNativeInfo::shared().convertVeltoPointToNative(point.x, point.y);
    return plugin_->createPlusOneButton(native - offset * KWNativeInfo::densityFactor(), size,
                                        annotation);
}

void KWGooglePlus::placePlaceholder(Vec2 point, Vec2 offset, Size size) {
    // Removing the old rectangle first keeps a repeated call from leaving two on the stage.
    removePlaceholder();
    const Vec2 scale = KWNativeInfo::calculateVeltoToNativeScale();
    // Multiplying by the scale turns native points into content units. With a scale of 0.5, x =
    // 100, an offset of 19 and a width of 38, the rectangle starts at 90.5 and is 19 wide, so its
    // centre lies at 100.
    const auto rectangle = stage().root().add<Rect>({.x = point.x - offset.x * scale.x,
                                                     .y = point.y - offset.y * scale.y,
                                                     .width = size.width * scale.x,
                                                     .height = size.height * scale.y,
                                                     .fill = kPlaceholderColor});
    // The position above is that of the top-left corner, so the anchor has to be there too.
    rectangle->setAnchor(0, 0);
    placeholder_ = rectangle;
}

void KWGooglePlus::removePlaceholder() {
    // The reference is weak because the stage holds the rectangle; it may already be gone.
    if (placeholder_) placeholder_->removeSelf();
}

}  // namespace kw
