/*
 * Picks the launch image by building a list of file names for the device, best match first, and
 * returning the first one that exists and loads. Phones and tablets have separate lists, which
 * depend on screen size, orientation and pixel density. Each name is paired with the content size
 * to draw it at, so a file can be shown at a size that is not its own.
 */
#include "kwlibrary/core/LaunchImage.h"

#include <algorithm>
#include <cmath>

#include "kwlibrary/core/KWDevices.h"
#include "kwlibrary/core/KWScreenDimensions.h"
#include "platform/system/Viewport.h"

namespace kw {

namespace {

constexpr Size kPhone = {320, 480};
constexpr Size kTallPhone = {320, 568};
constexpr Size kTabletPortrait = {360, 480};
constexpr Size kTabletLandscape = {480, 360};
/// Pixels to a content unit.
constexpr double kHighDensity = 2;
/// Degrees. A phone has portrait images only.
constexpr double kLandscapeTurn = -90;

struct Candidate {
    std::string_view file;
    Size size;
};

constexpr Candidate kTall = {"Default-568h@2x.png", kTallPhone};
constexpr Candidate kPlain = {"Default.png", kPhone};
constexpr Candidate kIPhone = {"Default~iphone.png", kPhone};
constexpr Candidate kDenseIPhone = {"Default@2x~iphone.png", kPhone};

bool isHighDensity() {
    return viewport().contentScale() >= kHighDensity;
}

std::vector<Candidate> phoneCandidates() {
    // Rounded because it is compared for equality below: a scaled height of 567.99 has to count as
    // 568.
    const double longerSide = std::round(std::max(screenWidth(), screenHeight()));
    if (platform().android && longerSide > kPhone.height) return {kTall, kPlain, kIPhone};
    if (platform().android) return {kPlain, kIPhone};
    // Here the tall image comes first and the ordinary dense one is the fallback. Other iOS phones
    // get a single name, chosen by density.
    if (longerSide == kTallPhone.height) return {kTall, kDenseIPhone};
    return {isHighDensity() ? kDenseIPhone : kIPhone};
}

std::vector<Candidate> tabletCandidates(bool isLandscape) {
    if (isLandscape) {
        return {{isHighDensity() ? "Default-Landscape@2x~ipad.png" : "Default-Landscape~ipad.png",
                 kTabletLandscape}};
    }
    if (isHighDensity()) {
        return {{"Default-Portrait@2x~ipad.png", kTabletPortrait},
                {"Default@2x~ipad.png", kTabletPortrait},
                {kDenseIPhone.file, kTabletPortrait}};
    }
    return {{"Default-Portrait~ipad.png", kTabletPortrait},
            {"Default~ipad.png", kTabletPortrait},
            {kIPhone.file, kTabletPortrait}};
}

}  // namespace

Ref<Image> newLaunchImage(LandscapeFallback fallback) {
    const bool isLandscape = screenWidth() > screenHeight();
    // Whatever is neither Android nor iOS takes the tablet's list.
    const bool isPhone = platform().android || (platform().ios && !platform().iPad);
    const bool isTurned = isPhone && isLandscape;

    auto candidates = isPhone ? phoneCandidates() : tabletCandidates(isLandscape);
    if (isTurned && fallback == LandscapeFallback::None && candidates.size() > 1) {
        candidates.pop_back();
    }
    for (const auto& [file, size] : candidates) {
        if (!files().exists(file, Directory::Resource)) continue;
        auto image = Image::fromFile(
            {.file = std::string(file), .width = size.width, .height = size.height});
        // A file that exists but yields no image does not end the search; the next name is tried.
        if (!image) continue;
        image->setPosition(centerX(), centerY());
        // The size stays in portrait form and the turn makes it fit: 320 by 480 covers 480 by 320
        // after a quarter turn.
        image->rotation = isTurned ? kLandscapeTurn : 0;
        return image;
    }
    return nullptr;
}

}  // namespace kw
