/*
 * Numbers the versions of a frame and keeps, newest first, what each changed and which one each
 * present showed, so that `lackedBy` can gather the boxes between the version a buffer holds and
 * the newest.
 */
#include "platform/render/FrameHistory.h"

#include <utility>

namespace kw {

void FrameHistory::add(std::vector<Bounds> changed) {
    ++newest_;
    changes_.push_front(std::move(changed));
    if (changes_.size() > kDepth) changes_.pop_back();
}

void FrameHistory::filled() {
    filled_ = newest_;
}

void FrameHistory::presented() {
    presents_.push_front(std::exchange(filled_, std::nullopt));
    if (presents_.size() > kDepth) presents_.pop_back();
}

// `newest_` counts on, so old numbers do not come back.
void FrameHistory::forget() {
    changes_.clear();
    presents_.clear();
    filled_.reset();
}

bool FrameHistory::presentedInTurn(std::size_t count) const {
    if (filled_ || presents_.size() < count) return false;
    for (std::size_t ago = 0; ago < count; ++ago) {
        if (presents_[ago] != newest_ - static_cast<long>(ago)) return false;
    }
    return true;
}

std::optional<std::vector<Bounds>> FrameHistory::lackedBy(std::optional<int> age) const {
    std::optional<long> held = filled_;
    if (!held && age && *age >= 1 && static_cast<std::size_t>(*age) <= presents_.size()) {
        held = presents_[*age - 1];
    }
    // A buffer holding version 5 when the newest is 7 needs `changes_[0]` and `changes_[1]`; with
    // fewer remembered, it lacks all.
    if (!held || newest_ - *held > static_cast<long>(changes_.size())) return std::nullopt;
    std::vector<Bounds> lacking;
    for (long version = newest_; version > *held; --version) {
        const auto& changed = changes_[newest_ - version];
        lacking.insert(lacking.end(), changed.begin(), changed.end());
    }
    return lacking;
}

}  // namespace kw
