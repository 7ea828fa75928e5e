#pragma once

#include <string_view>

#include "platform/base/Geometry.h"
#include "platform/system/Plugins.h"

namespace kw {

enum class PlusOneSize { Small = 0, Medium = 1, Tall = 2, Standard = 3 };
enum class PlusOneAnnotation { None = 0, Bubble = 1, Inline = 2 };

/// Holds the one native plus-one button.
class KWNGooglePlus : public Plugin {
public:
    static constexpr std::string_view kPluginName = "KWNGooglePlus";

    virtual void init(std::string_view bundleId) = 0;
    /// `topLeft` is in native points. These two tell whether they succeeded.
    virtual bool createPlusOneButton(Vec2 topLeft, PlusOneSize size,
                                     PlusOneAnnotation annotation) = 0;
    virtual bool removePlusOneButton() = 0;
};

}  // namespace kw
