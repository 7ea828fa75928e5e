/*
 * Reads the device profile once, when the service is built, and reduces it to flags that stay
 * fixed from then on. The system flags compare the lower-cased platform name, the tablet flag uses
 * the size or the model, and the drawing precision rests on a generation number cut out of the
 * architecture string.
 */
#include "kwlibrary/core/KWDevices.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "platform/base/Ascii.h"
#include "platform/system/Device.h"

namespace kw {

namespace {

constexpr double kSmallestTabletInches = 7;
constexpr int kLastLowPrecisionGeneration = 4;

/// The 10 of "iPhone10,3".
std::optional<int> generationOf(std::string_view architecture) {
    for (const std::string_view family : {"iPhone", "iPod"}) {
        const std::size_t start = architecture.find(family);
        if (start == std::string_view::npos) continue;
        const std::string_view digits = architecture.substr(start + family.size());
        int generation = 0;
        // Reading stops at the first character that is not a digit, so "10,3" gives 10. Without a
        // leading digit it fails, and the next family is tried.
        const auto result = std::from_chars(digits.begin(), digits.end(), generation);
        if (result.ec == std::errc()) return generation;
    }
    return std::nullopt;
}

PlatformFlags flagsOf(const DeviceProfile& profile) {
    PlatformFlags flags{.name = ascii::toLower(profile.platformName)};
    flags.android = flags.name == "android";
    flags.ios = flags.name == "iphone os";
    flags.win = flags.name == "win";
    flags.mac = flags.name == "mac os x";
    flags.iPad = profile.model == "iPad" || profile.model == "iPad Simulator";
    flags.kindle = profile.model.starts_with("KF") || profile.model == "Kindle Fire";
    flags.simulator = profile.environment == "simulator";

    // A missing side counts as 1 inch, so an Android device of unknown size measures about 1.41
    // and is no tablet.
    const double diagonal =
        std::hypot(profile.widthInInches.value_or(1), profile.heightInInches.value_or(1));
    flags.tablet = flags.android ? diagonal >= kSmallestTabletInches : flags.iPad;

    const auto generation = generationOf(profile.architecture);
    flags.shouldEnableHighP =
        generation ? *generation > kLastLowPrecisionGeneration : !flags.android;
    return flags;
}

}  // namespace

KWDevices::KWDevices() : flags(flagsOf(device().profile())) {}

}  // namespace kw
