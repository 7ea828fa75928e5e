/*
 * Makes labels from text styles, with or without a shadow. ResolvedText looks up the styles of a
 * call, turns them into the parameters of the text primitives, and then colours and places the
 * label made from these. findShadow must run before primitive and dress, since both go by the
 * shadow style it stores.
 */
#include "kwlibrary/ui/KWStyle.h"
#include "kwlibrary/ui/StyleResolution.h"
#include "platform/base/Format.h"

namespace kw::KWStyle {
namespace {

using namespace internal;

/// A call's text style and shadow style, and what the text primitives need of them.
class ResolvedText {
public:
    ResolvedText(const TextParams& params, std::string_view functionName)
        : params_(params), style_(styleOf(params, kText, functionName)) {}

    /// Looks the shadow style up, and tells whether there is one.
    bool findShadow(std::string_view functionName) {
        // The call's shadow style wins over the one in the text style. A null result is an
        // ordinary outcome here and means a text without a shadow.
        shadow_ = getStyle(params_.shadowStyle ? params_.shadowStyle : style_->shadowStyle,
                           params_.styleSheet, kText, concat(functionName, " (shadow)"), true);
        return shadow_ != nullptr;
    }

    KWTextParams primitive() const {
        KWTextParams text = {.label = params_.label,
                             .value = params_.value,
                             .stringFormat = params_.stringFormat,
                             .width = params_.width,
                             .height = params_.height,
                             .font = style_->font,
                             .size = style_->size,
                             .align = params_.align};
        if (shadow_) {
            text.shadowFont = shadow_->font;
            text.shadowSize = shadow_->size;
            // The offset follows the same precedence as the shadow style, the call before the
            // style.
            text.shadowOffset = params_.shadowOffset ? params_.shadowOffset : style_->shadowOffset;
        }
        return text;
    }

    /// Colours, anchors and places the finished label.
    template <class T>
    Ref<T> dress(Ref<T> label) const {
        if (shadow_) label->setShadowTextColor(shadow_->color);
        label->setFillColor(style_->color);
        label->setAnchor(params_.anchorX, params_.anchorY);
        // Set after the anchors, so that a reference point replaces them.
        if (params_.referencePoint) label->setAnchor(*params_.referencePoint);
        label->setPosition(params_.x, params_.y);
        return label;
    }

private:
    // A reference and not a copy, so a ResolvedText must not outlive the call's params. The
    // factories below keep it as a local.
    const TextParams& params_;
    Ref<const TextStyle> style_;
    Ref<const TextStyle> shadow_;
};

Ref<Label> newLabel(const TextParams& params, std::string_view functionName) {
    ResolvedText text(params, functionName);
    // The condition is evaluated before the chosen branch, so the shadow style is in place when
    // primitive runs, and dress starts only when the label exists.
    return text.dress(text.findShadow(functionName) ? KWText::newShadowText(text.primitive())
                                                    : make<Label>(text.primitive()));
}

}  // namespace

Ref<Label> newText(const TextParams& params) {
    return newLabel(params, "newText");
}

// Differs from newText only in the function name handed to the style lookup.
Ref<Label> newMultilineText(const TextParams& params) {
    return newLabel(params, "newMultilineText");
}

// Does not look for a shadow, so a shadow style in the call or the text style has no effect. The
// call's align is replaced by Left as well; the anchors still come from the call.
Ref<Label> newAlignedText(const TextParams& params) {
    const ResolvedText text(params, "newAlignedText");
    KWTextParams primitive = text.primitive();
    primitive.align = TextAlign::Left;
    return text.dress(make<Label>(primitive));
}

Ref<UpdatableText> newUpdatableText(const TextParams& params) {
    constexpr std::string_view kFunction = "newUpdatableText";
    ResolvedText text(params, kFunction);
    return text.dress(text.findShadow(kFunction) ? KWText::newUpdatableShadowText(text.primitive())
                                                 : KWText::newUpdatableText(text.primitive()));
}

Ref<LineSpacedText> newLineSpacedText(const TextParams& params) {
    auto text =
        make<LineSpacedText>([params] { return newMultilineText(params); }, params.lineSpacing);
    text->setText(params.label);
    return text;
}

}  // namespace kw::KWStyle
