#pragma once

// Private to the renderer's source files.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/render/Pixels.h"

namespace kw {

class FrameHistory;

/// How old the window's back buffer is taken to be, and so whether the frame can be drawn straight
/// into it: a back buffer one present old still holds the frame, and needs only what changed.
///
/// The driver's word comes first. Where it tells the ages of its back buffers, each frame takes the
/// age it tells, and nothing is read back. Where it tells nothing, what the back buffer holds is
/// seen instead: right before a frame is drawn, the back buffer is read back where the frame
/// presented last had changed, and compared with that frame.
///
/// | the back buffer held, where compared              | the check                            |
/// |---------------------------------------------------|--------------------------------------|
/// | something else than the frame presented last      | fails: distrusted until `forget`     |
/// | that frame, which differs from both the frames    | counts; `kChecksToTrust` in all earn |
/// | presented one and two before                      | trust                                |
/// | that frame, which looks like one of those two     | cannot tell, and neither counts nor  |
/// |                                                   | fails                                |
///
/// A chain of two buffers hands back the frame presented one before, a chain of three the one
/// presented two before: a check that counts has ruled out both. A chain of four hands back the
/// frame presented three before, which a check would rule out only by also remembering what the
/// frame showed three versions ago, and by waiting for four presents in turn; it is not ruled out.
/// A window that is not read back, or fails a check, has the frame copied whole into it every time.
class BackBufferTrust {
public:
    enum class Verdict {
        NotYet,      ///< Checked where a frame allows it, and copied into meanwhile.
        Trusted,     ///< Keeps what was presented: the frame is drawn straight into it.
        Distrusted,  ///< Was seen to lose what was presented, or cannot be seen.
    };

    /// What the window's driver offers.
    struct Driver {
        /// Whether it tells the age of its back buffers at all, if not in every frame.
        bool tellsAges = false;
        /// Whether reading its back buffer back is sure to return.
        bool mayReadBack = true;
    };

    /// What one version of the frame showed before it was drawn, within one box that it changed
    /// inside the visible area.
    struct Before {
        Bounds box;  ///< In whole pixels.
        std::vector<Rgba> pixels;
    };

    /// How many counted checks earn trust. A chain of four or more buffers may hand back a frame
    /// that looks like the one presented last once, by chance; hardly twice.
    static constexpr int kChecksToTrust = 2;
    /// A check reads back three times what the frame changed, which is slow: only a frame that
    /// changed at most this share of the visible area is checked.
    static constexpr double kShareCheckedAtMost = 0.25;

    explicit BackBufferTrust(Driver driver);

    /// Never more than `NotYet` where the driver tells ages, and no check is made.
    Verdict verdict() const { return verdict_; }
    /// The age to take the back buffer for, in presents, as `FrameHistory::lackedBy` takes it:
    /// `told` where the driver tells ages, even when it told nothing this time; 1 where checks
    /// earned trust; else nothing, for a buffer that lacks all.
    std::optional<int> ageOf(std::optional<int> told) const;

    /// Whether a version that changes `changed` within `visible`, in whole pixels, is to be
    /// remembered for a check, with `drew`.
    bool wantsToRemember(std::span<const Bounds> changed, const Bounds& visible) const;
    /// Another version of the frame was drawn, with what it showed before within the boxes that it
    /// changed when it was remembered. Call it once for every version that `FrameHistory` adds.
    void drew(std::optional<std::vector<Before>> before);
    /// Where the back buffer is to be read back before the next version is drawn, and compared with
    /// the frame: the boxes of the newest version. Empty when no check can be made now, for
    /// `history` does not show the newest three versions presented in turn, or they were not
    /// remembered.
    std::vector<Bounds> toCompare(const FrameHistory& history) const;
    /// The outcome of a check: within each box of `toCompare`, in turn, what the frame presented
    /// last showed and what the back buffer held. Nothing where either could not be read.
    void judge(std::optional<std::vector<std::vector<Rgba>>> presented,
               std::optional<std::vector<std::vector<Rgba>>> held);

    /// The window was resized, uncovered or lost its render targets: nothing seen of its back
    /// buffers counts any more, and checks begin again.
    void forget();

private:
    /// What the window has before anything was seen of it.
    Verdict unseen() const;

    Driver driver_;
    Verdict verdict_;
    /// Whether the newest version was judged already.
    bool isJudged_ = false;
    int checksCounted_ = 0;
    /// Of the newest version and the one before it: what each showed before, where remembered.
    std::optional<std::vector<Before>> newest_;
    std::optional<std::vector<Before>> previous_;
};

}  // namespace kw
