#pragma once

#include <string>
#include <string_view>

#include "kwlibrary/core/KWScreenDimensions.h"
#include "kwlibrary/kits/bars/AnimatedGroup.h"

namespace kw {

struct AnimatedLabelParams {
    std::string label;
    StyleRef<TextStyle> defaultStyle = 1;
    /// Without one there is no shadow.
    StyleRef<TextStyle> shadowStyle;
    Vec2 shadowOffset = {-1, 1};
    double x = centerX(), y = centerY();
};

/// A short text, such as "+100", that rises, grows and fades out when played. It stays where that
/// leaves it until the caller removes it, which the callback may do.
class KWAnimatedLabel : public AnimatedGroup {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWAnimatedLabel";

    using Def = AnimatedLabelParams;
    explicit KWAnimatedLabel(const Def& params = {});

    /// `callback` replaces one that is still pending, which is then never called.
    void play(Completion callback = {});
    /// Ends the animation where it is, and calls back at once.
    void stop() override;
    /// Calls the pending callback, once.
    void onCompleteAnimation();

    const Completion& callback() const { return callback_; }

private:
    void releaseReferences() override;

    Completion callback_;
};

}  // namespace kw
