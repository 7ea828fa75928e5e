#pragma once

#include <string_view>

#include "kwlibrary/core/KWRequire.h"
#include "platform/base/Geometry.h"

namespace kw {

/// The visible screen in content units. Layouts anchor to these edges, not to the content area's.
struct ScreenMetrics {
    double centerX = 0, centerY = 0;
    double screenX = 0, screenY = 0;
    double screenWidth = 0, screenHeight = 0;
    double screenLeft = 0, screenRight = 0, screenTop = 0, screenBottom = 0;
};

/// Measures the screen once, and makes the platform report the visible area as its content size.
class KWScreenDimensions : public Service<KWScreenDimensions> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWScreenDimensions";

    const ScreenMetrics& metrics() const { return metrics_; }
    /// The content size that the platform reported before.
    Size oldContentSize() const { return oldContentSize_; }

private:
    void load() override;

    ScreenMetrics metrics_;
    Size oldContentSize_;
};

double centerX();
double centerY();
double screenX();
double screenY();
double screenWidth();
double screenHeight();
double screenLeft();
double screenRight();
double screenTop();
double screenBottom();

}  // namespace kw
