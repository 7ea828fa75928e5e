/*
 * Judges whether a back buffer keeps the frame presented last, by comparing pixels where the
 * driver tells no ages. `drew` shifts the remembered versions along, `toCompare` names the boxes
 * to read before the next draw, and `judge` takes what was read. One mismatch ends in distrust,
 * enough counted checks in trust, and only `forget` starts over.
 */
#include "platform/render/BackBufferTrust.h"

#include <algorithm>
#include <utility>

#include "platform/render/FrameHistory.h"

namespace kw {

namespace {

/// Presents that a check looks back over: the one it compares with, and the two that it rules out.
constexpr std::size_t kPresentsCompared = 3;

/// What the frame showed two versions ago within `box`, one of the newest version's: what it showed
/// one version ago, but where the version before changed it.
std::vector<Rgba> twoVersionsAgo(const BackBufferTrust::Before& newest,
                                 std::span<const BackBufferTrust::Before> previous) {
    std::vector<Rgba> pixels = newest.pixels;
    const Bounds& box = newest.box;
    const int width = static_cast<int>(box.width());
    for (const BackBufferTrust::Before& older : previous) {
        // Boxes that merely share an edge have no pixel in common, so they are skipped too.
        if (older.box.xMin >= box.xMax || box.xMin >= older.box.xMax ||
            older.box.yMin >= box.yMax || box.yMin >= older.box.yMax) {
            continue;
        }
        const Bounds both = box.clippedTo(older.box);
        const int olderWidth = static_cast<int>(older.box.width());
        for (int y = static_cast<int>(both.yMin); y < static_cast<int>(both.yMax); ++y) {
            for (int x = static_cast<int>(both.xMin); x < static_cast<int>(both.xMax); ++x) {
                // Each box stores its own rows. Pixel (11, 22) is at 2 * 4 + 1 = 9 in a box 4 wide
                // from (10, 20), and at 2 * 6 + 3 = 15 in one 6 wide from (8, 20).
                pixels[(y - static_cast<int>(box.yMin)) * width +
                       (x - static_cast<int>(box.xMin))] =
                    older.pixels[(y - static_cast<int>(older.box.yMin)) * olderWidth +
                                 (x - static_cast<int>(older.box.xMin))];
            }
        }
    }
    return pixels;
}

}  // namespace

BackBufferTrust::BackBufferTrust(Driver driver) : driver_(driver), verdict_(unseen()) {}

BackBufferTrust::Verdict BackBufferTrust::unseen() const {
    const bool isSeen = driver_.tellsAges || driver_.mayReadBack;
    return isSeen ? Verdict::NotYet : Verdict::Distrusted;
}

std::optional<int> BackBufferTrust::ageOf(std::optional<int> told) const {
    if (driver_.tellsAges) return told;
    if (verdict_ == Verdict::Trusted) return 1;
    return std::nullopt;
}

bool BackBufferTrust::wantsToRemember(std::span<const Bounds> changed,
                                      const Bounds& visible) const {
    if (driver_.tellsAges || verdict_ != Verdict::NotYet) return false;
    double area = 0;
    for (const Bounds& box : changed) {
        if (box.intersects(visible)) area += box.clippedTo(visible).area();
    }
    // For 1000 by 800 visible pixels the limit is 200,000. Overlapping boxes count their common
    // area twice, and a change wholly out of sight gives nothing to compare.
    return area > 0 && area <= kShareCheckedAtMost * visible.area();
}

void BackBufferTrust::drew(std::optional<std::vector<Before>> before) {
    // A version that was not remembered shifts through as nothing, so two remembered ones in a row
    // are needed before the next check.
    previous_ = std::exchange(newest_, std::move(before));
    isJudged_ = false;
}

std::vector<Bounds> BackBufferTrust::toCompare(const FrameHistory& history) const {
    if (driver_.tellsAges || verdict_ != Verdict::NotYet || isJudged_ || !newest_ || !previous_ ||
        !history.presentedInTurn(kPresentsCompared)) {
        return {};
    }
    std::vector<Bounds> boxes;
    for (const Before& before : *newest_) {
        boxes.push_back(before.box);
    }
    return boxes;
}

void BackBufferTrust::judge(std::optional<std::vector<std::vector<Rgba>>> presented,
                            std::optional<std::vector<std::vector<Rgba>>> held) {
    // Set whatever the outcome, so a check that cannot tell is not repeated on the same version.
    isJudged_ = true;
    // `newest_` must be set here, as it is when `toCompare` has named boxes. Equal counts let the
    // loop below index both lists alike.
    if (!presented || !held || presented->size() != newest_->size() || *presented != *held) {
        verdict_ = Verdict::Distrusted;
        return;
    }
    bool differsFromOneBefore = false;
    bool differsFromTwoBefore = false;
    for (std::size_t box = 0; box < presented->size(); ++box) {
        const std::vector<Rgba>& shown = (*presented)[box];
        // One differing box is enough, and the two differences may come from different boxes. If a
        // caret blinks on, off and on again, the last frame looks like the one two before, so the
        // check does not count.
        differsFromOneBefore = differsFromOneBefore || shown != (*newest_)[box].pixels;
        differsFromTwoBefore =
            differsFromTwoBefore || shown != twoVersionsAgo((*newest_)[box], *previous_);
    }
    // The count rises only when both differences were seen, and a check that cannot tell leaves it
    // as it was.
    if (differsFromOneBefore && differsFromTwoBefore && ++checksCounted_ == kChecksToTrust) {
        verdict_ = Verdict::Trusted;
    }
}

void BackBufferTrust::forget() {
    verdict_ = unseen();
    checksCounted_ = 0;
    newest_.reset();
    previous_.reset();
    isJudged_ = false;
}

}  // namespace kw
