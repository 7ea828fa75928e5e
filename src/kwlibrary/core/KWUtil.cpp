/*
 * Small helpers for text, files, keys, time stamps and buttons, together with the loading of the
 * service behind them, which seeds the shared random generator. The key functions count through
 * the one shared `KWUtil` instance, and only outside debug mode; the other helpers keep no state
 * of their own. `split`, `makeTimeStamp` and `depressButton` hand their fiddly part to a local
 * helper: reading percent signs, reading the time zone and sending the touch.
 */
#include "kwlibrary/core/KWUtil.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "kwlibrary/core/Diagnostics.h"
#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWScreenDimensions.h"
#include "platform/base/Ascii.h"
#include "platform/base/Random.h"
#include "platform/scene/Stage.h"
#include "platform/time/Calendar.h"
#include "platform/time/EventLoop.h"

namespace kw {

namespace {

constexpr std::string_view kName = "KWUtil";
constexpr int kSeedDigits = 6;
constexpr int kDiscardedDraws = 5;
constexpr double kMinElementCeiling = 10000;

// Drops each percent sign that has a character after it and keeps that character as it is: "%."
// gives "." and "%%" gives "%". A lone percent sign at the end stays.
std::string unescape(std::string_view pattern) {
    std::string literal;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size()) ++i;
        literal += pattern[i];
    }
    return literal;
}

/// Seconds, for "Z" or a mark followed by hours and minutes: "+01:30", "-0500".
std::optional<int> parseZoneOffset(std::string zone) {
    if (zone == "Z") return 0;
    // Drops the colon so that both spellings share one form: "+01:30" becomes "+0130", which gives
    // 90 minutes and so 5400 seconds.
    if (zone.size() > 3 && zone[3] == ':') zone.erase(3, 1);

    // The length is tested first, so an empty text never reaches `begin() + 1` or `front()`.
    if (zone.size() != 5 || !std::all_of(zone.begin() + 1, zone.end(), ascii::isDigit)) return {};
    const unsigned char mark = zone.front();
    if (mark != 'Z' && !std::ispunct(mark)) return {};

    const int minutes = std::stoi(zone.substr(1, 2)) * 60 + std::stoi(zone.substr(3));
    // Any accepted mark other than plus or minus counts as no offset.
    return minutes * 60 * (mark == '+' ? 1 : mark == '-' ? -1 : 0);
}

// The event lies a whole screen height past the button's lower edge: with that edge at 400 on a
// screen 480 high, `y` is 880. The focus is released only after the event was sent.
void slideFingerOff(Node& button, TouchPhase phase) {
    button.touch.emit(
        {.phase = phase, .y = button.contentBounds().yMax + screenHeight(), .target = &button});
    stage().releaseFocus(button);
}

}  // namespace

void KWUtil::load() {
    require("kwlibrary.KWMath");
    rng().seed(seedFromClock(eventLoop().wallTime()));
    // These draws advance the generator, so another count here shifts the sequence that later
    // callers see.
    for (int draw = 0; draw < kDiscardedDraws; ++draw) {
        rng().unit();
    }
}

int seedFromClock(double wallSeconds) {
    auto milliseconds = static_cast<long long>(std::abs(wallSeconds) * 1000);
    int seed = 0;
    for (int digit = 0; digit < kSeedDigits; ++digit, milliseconds /= 10) {
        // Takes digits from the low end and pushes each one in from the right, so 1234567
        // milliseconds give 765432.
        seed = seed * 10 + static_cast<int>(milliseconds % 10);
    }
    return seed;
}

std::string injectiveToString(const Value& argument) {
    const auto text = argument.text();
    return text ? concat("\"", *text, "\"") : argument.toString();
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    const std::string literal = unescape(separator);
    checkIn(!literal.empty(), kName, "split", "the separator is empty");

    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator `find` returns `npos`, which `min` turns into the end of the
        // text. The next start then lies past the end and the loop stops.
        const std::size_t end = std::min(text.find(literal, start), text.size());
        // An `end` of 0 means that the text opens with a separator. Empty pieces in the middle are
        // kept: "a,,b" gives "a", "" and "b".
        if (end > 0) pieces.emplace_back(text.substr(start, end - start));
        start = end + literal.size();
    }
    return pieces;
}

Value newKeyGroup(const Value& id) {
    return configKW().debug ? id : Value(++KWUtil::shared().groupCount_);
}

Value newKey(std::string_view key, const Value& group) {
    // Each group's count starts at 0, so its first key is 1 and keys of different groups can be
    // equal. Asking twice for one name gives two different numbers here, but the same key in debug
    // mode.
    return configKW().debug ? Value(key) : Value(++KWUtil::shared().keyCounts_[group]);
}

bool doesFileExist(std::string_view fname, Directory path) {
    return files().exists(fname, path);
}

CopyResult copyFile(std::string_view srcName, Directory srcPath, std::string_view dstName,
                    Directory dstPath, bool overwrite) {
    // A missing source is reported before an occupied destination, even when both hold.
    if (!doesFileExist(srcName, srcPath)) return CopyResult::NoSource;
    if (!overwrite && doesFileExist(dstName, dstPath)) return CopyResult::AlreadyThere;

    const auto bytes = files().read(srcName, srcPath).bytes;
    if (!bytes) {
        print("read error!");
        return CopyResult::Failed;
    }
    const auto error = files().replace(dstName, dstPath, *bytes);
    if (!error) return CopyResult::Copied;
    print(error->step == FileStep::Open ? "writeFileName open error!" : "write error!");
    return CopyResult::Failed;
}

double minElement(const std::vector<double>& values) {
    // An empty list gives this ceiling as its result.
    double least = kMinElementCeiling;
    for (const double value : values) {
        least = std::min(least, value);
    }
    return least;
}

bool isDisplayObject(const Object* object) {
    // The cast gives null for a null `object` as well as for one that is not a node, so both
    // answer false.
    const auto* node = dynamic_cast<const Node*>(object);
    return node && node->parent();
}

std::optional<double> makeTimeStamp(std::string_view dateString) {
    const std::string text(dateString);
    LocalDate date;
    int zoneStart = 0;
    // `%n` stores the position only once all the fields before it have matched, so a `zoneStart`
    // still at 0 means another form. The single letter between date and time is read but not
    // stored.
    std::sscanf(text.c_str(), "%4d-%2d-%2d%*1[A-Za-z]%2d:%2d:%2d%n", &date.year, &date.month,
                &date.day, &date.hour, &date.minute, &date.second, &zoneStart);
    if (zoneStart == 0) return std::nullopt;

    // Skips a fraction such as ".5", which does not count towards the result. A text that ends
    // without a zone is refused.
    const std::size_t afterFraction = text.find_first_not_of(".0123456789", zoneStart);
    if (afterFraction == std::string::npos) return std::nullopt;
    const auto offset = parseZoneOffset(text.substr(afterFraction));
    if (!offset) return std::nullopt;
    return toWallSeconds(date) + *offset;
}

void depressButton(Node& button, TouchPhase phase) {
    warnIn(kName, "depressButton", "depressButton is deprecated, use button:loseFocus() instead");
    // `MultiStateButton` is not a `Node`, so this cast succeeds only for a control whose class
    // inherits both. The touch then goes to its state buttons and not to the control itself.
    const auto* multiState = dynamic_cast<MultiStateButton*>(&button);
    if (!multiState) return slideFingerOff(button, phase);
    for (const auto& stateButton : multiState->stateButtons()) {
        slideFingerOff(*stateButton, phase);
    }
}

}  // namespace kw
