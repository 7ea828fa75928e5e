#pragma once

// Private to the renderer's source files.

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "platform/base/Geometry.h"

namespace kw {

/// The versions of the frame, and which of them the window's last presents showed, so that a back
/// buffer whose age the driver tells is brought up to date with only what changed since it was
/// shown. The frame itself lies elsewhere; this is its bookkeeping.
///
/// Every version differs from the one before only within the boxes that it changed. A present
/// shows the version that was put into the back buffer since the last present, or, when none was,
/// whatever that buffer held: from then on nobody knows what it holds.
class FrameHistory {
public:
    /// How many versions and presents are remembered. A back buffer older than that lacks all.
    static constexpr std::size_t kDepth = 4;

    /// Another version, which differs from the one before within `changed`, in whole pixels.
    void add(std::vector<Bounds> changed);
    /// The back buffer holds the newest version now, whatever it held before.
    void filled();
    /// The back buffer went to the screen.
    void presented();
    /// Nothing that was drawn or presented before is known any more: every back buffer lacks all.
    void forget();

    /// What the back buffer lacks of the newest version: the boxes to put into it, none when it
    /// holds it already. What it holds is known from what was put into it since the last present,
    /// or else from `age`, how many presents ago it was shown. Nothing when it lacks all, because
    /// the age is unknown, 0 or beyond what is remembered.
    std::optional<std::vector<Bounds>> lackedBy(std::optional<int> age) const;
    /// Whether the back buffer was given the newest version since the last present.
    bool isFilled() const { return filled_ == newest_; }
    /// Whether the last present showed the newest version, and nothing was put into the back
    /// buffer since.
    bool isPresented() const {
        return !filled_ && !presents_.empty() && presents_.front() == newest_;
    }
    /// Whether the last `count` presents showed the newest version and the `count - 1` before it,
    /// each once and in turn, and nothing was put into the back buffer since. At most `kDepth`.
    bool presentedInTurn(std::size_t count) const;

private:
    long newest_ = 0;
    /// The newest first: what each version changed from the one before.
    std::deque<std::vector<Bounds>> changes_;
    /// The newest first: the version that each present showed, when it is known.
    std::deque<std::optional<long>> presents_;
    /// The version put into the back buffer since the last present.
    std::optional<long> filled_;
};

}  // namespace kw
