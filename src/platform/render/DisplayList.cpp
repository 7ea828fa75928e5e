#include "platform/render/DisplayList.h"

#include <algorithm>
#include <cstring>

#include "platform/render/Texture.h"

namespace kw {

namespace {

/// How many batches back triangles look for one to join.
constexpr std::size_t kLookBack = 8;

bool drawsTheSame(const Batch& a, const Batch& b) {
    static_assert(sizeof(Vertex) == 4 * sizeof(float) + sizeof(Rgba), "Compared as bytes");
    const std::size_t bytes = a.vertices.size() * sizeof(Vertex);
    return a.kind == b.kind && a.texture == b.texture && a.blendMode == b.blendMode &&
           a.vertices.size() == b.vertices.size() &&
           (bytes == 0 || std::memcmp(a.vertices.data(), b.vertices.data(), bytes) == 0);
}

}  // namespace

void DisplayList::clear() {
    truncate(0);
}

std::vector<Vertex>& DisplayList::triangles(const Texture* texture, BlendMode blendMode,
                                            const Bounds& bounds) {
    for (std::size_t back = 1; back <= std::min(count_, kLookBack); ++back) {
        Batch& batch = batches_[count_ - back];
        if (batch.kind != Batch::Kind::Triangles) break;
        if (batch.texture.get() == texture && batch.blendMode == blendMode) {
            batch.bounds = batch.bounds.unitedWith(bounds);
            return batch.vertices;
        }
        if (batch.bounds.intersects(bounds)) break;
    }
    return append(Batch::Kind::Triangles, texture, blendMode, bounds).vertices;
}

std::size_t DisplayList::beginMask() {
    append(Batch::Kind::BeginMask, nullptr, BlendMode::Normal, {});
    return count_ - 1;
}

std::vector<Vertex>* DisplayList::endMask(std::size_t mark, const Texture& mask,
                                          BlendMode blendMode, const Bounds& bounds) {
    if (count_ == mark + 1) {
        truncate(mark);
        return nullptr;
    }
    Bounds covered = batches_[mark + 1].bounds;
    for (const Batch& batch : batches().subspan(mark + 1)) {
        covered = covered.unitedWith(batch.bounds);
    }
    covered = covered.clippedTo(bounds);
    batches_[mark].bounds = covered;
    return &append(Batch::Kind::EndMask, &mask, blendMode, covered).vertices;
}

bool DisplayList::operator==(const DisplayList& other) const {
    const auto mine = batches();
    const auto theirs = other.batches();
    return std::equal(mine.begin(), mine.end(), theirs.begin(), theirs.end(), drawsTheSame);
}

Batch& DisplayList::append(Batch::Kind kind, const Texture* texture, BlendMode blendMode,
                           const Bounds& bounds) {
    if (count_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[count_++];
    batch.kind = kind;
    batch.texture = texture ? texture->shared_from_this() : nullptr;
    batch.blendMode = blendMode;
    batch.bounds = bounds;
    return batch;
}

void DisplayList::truncate(std::size_t count) {
    while (count_ > count) {
        Batch& batch = batches_[--count_];
        batch.texture.reset();
        batch.vertices.clear();
    }
}

}  // namespace kw
