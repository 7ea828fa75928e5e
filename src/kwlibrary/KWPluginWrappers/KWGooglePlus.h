#pragma once

#include <string_view>

#include "kwlibrary/core/KWRequire.h"
#include "platform/services/KWNGooglePlus.h"

namespace kw {

class Node;

/// The native plus-one button. A build for another store shows nothing, unless it is a debug build.
/// A red rectangle takes the button's place where the plug-in is missing, and marks it in a debug
/// build.
class KWGooglePlus : public Service<KWGooglePlus> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWPluginWrappers.KWGooglePlus";

    static constexpr auto ButtonSizeSmall = PlusOneSize::Small;
    static constexpr auto ButtonSizeMedium = PlusOneSize::Medium;
    static constexpr auto ButtonSizeTall = PlusOneSize::Tall;
    static constexpr auto ButtonSizeStandard = PlusOneSize::Standard;
    static constexpr auto AnnotationTypeNone = PlusOneAnnotation::None;
    static constexpr auto AnnotationTypeBubble = PlusOneAnnotation::Bubble;
    static constexpr auto AnnotationTypeInline = PlusOneAnnotation::Inline;

    /// Puts the button's anchor point at (`x`, `y`), in content units. These two give the
    /// plug-in's answer where it alone shows the button, and false otherwise.
    bool newPlusOneButton(double x, double y, PlusOneSize size = ButtonSizeStandard,
                          PlusOneAnnotation annotation = AnnotationTypeNone, double anchorX = 0,
                          double anchorY = 0);
    bool removePlusOneButton();
    /// Whether this build shows a button at all.
    bool isVisible() const { return plugin_ || usesPlaceholder_; }

private:
    void load() override;
    /// Both take the anchor's offset from the button's top-left corner, in native points.
    bool placeNativeButton(Vec2 point, Vec2 offset, PlusOneSize size, PlusOneAnnotation annotation);
    void placePlaceholder(Vec2 point, Vec2 offset, Size size);
    void removePlaceholder();

    /// Null where the native button is not used.
    Ref<KWNGooglePlus> plugin_;
    bool usesPlaceholder_ = false;
    Weak<Node> placeholder_;
};

}  // namespace kw
