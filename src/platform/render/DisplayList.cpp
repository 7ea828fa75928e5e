/*
 * Records a frame as a list of batches and works out which boxes of the output differ between two
 * such lists. While recording, `triangles`, `beginMask` and `endMask` add through `append`, which
 * takes up batches that `truncate` left spare. For a comparison, `itemsOf` flattens each list into
 * hashed items, `damageBetween` walks both in step, and `Damage` gathers the boxes of the items
 * that found no partner and merges them where that saves drawing.
 */
#include "platform/render/DisplayList.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/render/Texture.h"

namespace kw {

namespace {

/// How many batches back triangles look for one to join.
constexpr std::size_t kLookBack = 8;

/// Whether two runs of triangles give the same pixels wherever they are drawn.
bool trianglesDrawAlike(const Batch& a, std::span<const Vertex> aVertices, const Batch& b,
                        std::span<const Vertex> bVertices) {
    // Padding would hold arbitrary bytes and make equal vertices compare as different, so `Vertex`
    // must have none.
    static_assert(sizeof(Vertex) == 4 * sizeof(float) + sizeof(Rgba), "Compared as bytes");
    return a.texture == b.texture && a.blendMode == b.blendMode &&
           aVertices.size() == bVertices.size() &&
           (aVertices.empty() ||
            std::memcmp(aVertices.data(), bVertices.data(), aVertices.size_bytes()) == 0);
}

bool drawsTheSame(const Batch& a, const Batch& b) {
    return a.kind == b.kind && trianglesDrawAlike(a, a.vertices, b, b.vertices);
}

/// A step that either list may hold, the smallest that a comparison can tell apart: one triangle,
/// or a whole masked group, whose pixels depend on everything in it together.
struct Item {
    // Only a quick filter: different hashes prove a difference, equal ones still need the full
    // comparison.
    std::uint64_t hash = 0;
    std::size_t batch = 0;
    /// The first vertex of a triangle, or the batch that ends a group.
    std::size_t last = 0;
    Bounds box;
};

/// Drawing one more pass over the list costs about as much as this many pixels more in a pass.
constexpr double kPassPixels = 96 * 96;
constexpr std::size_t kMostPasses = 6;
/// Beyond this share of the area, drawing everything once is cheaper than drawing parts of it.
constexpr double kWholeShare = 0.5;
/// How far ahead a comparison looks for the two lists to agree again after they differ.
constexpr std::size_t kReach = 48;

std::uint64_t mixed(std::uint64_t hash, const void* data, std::size_t bytes) {
    const auto* byte = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < bytes; ++i) {
        hash = (hash ^ byte[i]) * 0x100000001b3ULL;
    }
    return hash;
}

// The texture enters by its address, not its content. Times 16 keeps kind and blend mode apart
// while there are at most 16 blend modes; a clash would merely cost a full comparison.
std::uint64_t hashOf(const Batch& batch) {
    const Texture* texture = batch.texture.get();
    std::uint64_t hash = mixed(0xcbf29ce484222325ULL, &texture, sizeof texture);
    const int kind = static_cast<int>(batch.kind) * 16 + static_cast<int>(batch.blendMode);
    return mixed(hash, &kind, sizeof kind);
}

/// Each outermost masked group becomes one item, and every triangle outside them one.
void itemsOf(std::span<const Batch> batches, std::vector<Item>& items) {
    items.clear();
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const Batch& batch = batches[index];
        const std::uint64_t head = hashOf(batch);
        if (batch.kind == Batch::Kind::BeginMask) {
            Item group{.hash = head,
                       .batch = index,
                       .last = std::min(endOfGroup(batches, index), batches.size() - 1),
                       .box = reachOf(batch.bounds)};
            for (; index <= group.last; ++index) {
                const Batch& inner = batches[index];
                group.hash = mixed(group.hash ^ hashOf(inner), inner.vertices.data(),
                                   inner.vertices.size() * sizeof(Vertex));
            }
            // The inner loop stopped one past the group, and the outer loop's own step will add
            // one again.
            index = group.last;
            items.push_back(group);
            continue;
        }
        const auto& vertices = batch.vertices;
        // One or two vertices left over at the end make no item: 7 vertices give triangles at 0
        // and 3. Each hash starts from the batch's head alone, so a triangle still matches when it
        // has moved to another batch or position.
        for (std::size_t first = 0; first + 3 <= vertices.size(); first += 3) {
            const Vertex* v = &vertices[first];
            items.push_back({.hash = mixed(head, v, 3 * sizeof(Vertex)),
                             .batch = index,
                             .last = first,
                             .box = reachOf(boundsOf({v, 3}))});
        }
    }
}

bool itemsDrawAlike(std::span<const Batch> before, const Item& a, std::span<const Batch> after,
                    const Item& b) {
    if (a.hash != b.hash) return false;
    const Batch& first = before[a.batch];
    const Batch& second = after[b.batch];
    if (first.kind != Batch::Kind::BeginMask) {
        return second.kind == Batch::Kind::Triangles &&
               trianglesDrawAlike(first, std::span(first.vertices).subspan(a.last, 3), second,
                                  std::span(second.vertices).subspan(b.last, 3));
    }
    if (second.kind != Batch::Kind::BeginMask) return false;
    // `last` is inclusive, hence the one more: a group from batch 2 to batch 5 is `subspan(2, 4)`.
    const auto groupA = before.subspan(a.batch, a.last + 1 - a.batch);
    const auto groupB = after.subspan(b.batch, b.last + 1 - b.batch);
    return first.bounds == second.bounds &&
           std::equal(groupA.begin(), groupA.end(), groupB.begin(), groupB.end(), drawsTheSame);
}

/// Boxes that stay apart while drawing them one by one is cheaper than drawing their union.
class Damage {
public:
    explicit Damage(const Bounds& area) : area_(area) {}

    // Two boxes merge when their union costs no more than both plus one pass. Two of 10 by 10 at
    // opposite ends of a 90 by 10 strip have a union of 900 against 200 + 9216, so they merge; at
    // opposite corners of a 200 by 200 square it is 40000, so they stay apart.
    void add(Bounds box) {
        if (!box.intersects(area_)) return;
        box = box.clippedTo(area_);
        if (box.width() <= 0 || box.height() <= 0) return;
        for (std::size_t i = 0; i < boxes_.size();) {
            const Bounds both = boxes_[i].unitedWith(box);
            if (both.area() <= boxes_[i].area() + box.area() + kPassPixels) {
                box = both;
                boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(i));
                // The grown box may now be worth merging with one that was passed over before.
                i = 0;
            } else {
                ++i;
            }
        }
        boxes_.push_back(box);
        if (boxes_.size() > kMostPasses) uniteCheapestPair();
    }

    std::vector<Bounds> boxes() && {
        double total = 0;
        for (const Bounds& box : boxes_) {
            total += box.area();
        }
        if (total > kWholeShare * area_.area()) return {area_};
        return std::move(boxes_);
    }

private:
    void uniteCheapestPair() {
        std::size_t first = 0, second = 1;
        double leastWaste = INFINITY;
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes_.size(); ++j) {
                const double waste =
                    boxes_[i].unitedWith(boxes_[j]).area() - boxes_[i].area() - boxes_[j].area();
                if (waste < leastWaste) leastWaste = waste, first = i, second = j;
            }
        }
        const Bounds both = boxes_[first].unitedWith(boxes_[second]);
        // `second` is above `first`, so erasing it first leaves `first` pointing at the right box.
        boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(second));
        boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(first));
        add(both);
    }

    Bounds area_;
    std::vector<Bounds> boxes_;
};

}  // namespace

Bounds reachOf(const Bounds& box) {
    return {std::floor(box.xMin) - 1, std::floor(box.yMin) - 1, std::ceil(box.xMax) + 1,
            std::ceil(box.yMax) + 1};
}

Bounds boundsOf(std::span<const Vertex> vertices) {
    Bounds box = {INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const Vertex& vertex : vertices) {
        box = box.unitedWith({vertex.x, vertex.y, vertex.x, vertex.y});
    }
    return box;
}

std::size_t endOfGroup(std::span<const Batch> batches, std::size_t begin) {
    std::size_t depth = 0;
    for (std::size_t index = begin; index < batches.size(); ++index) {
        // Groups within the group raise the depth and lower it again: begin, begin, end, end
        // counts 1, 2, 1, 0 and gives the fourth.
        depth += batches[index].kind == Batch::Kind::BeginMask;
        depth -= batches[index].kind == Batch::Kind::EndMask;
        if (depth == 0) return index;
    }
    return batches.size();
}

std::vector<Bounds> damageBetween(const DisplayList& before, const DisplayList& after,
                                  const Bounds& area) {
    std::vector<Item> old, now;
    itemsOf(before.batches(), old);
    itemsOf(after.batches(), now);
    const auto same = [&](std::size_t i, std::size_t j) {
        return i < old.size() && j < now.size() &&
               itemsDrawAlike(before.batches(), old[i], after.batches(), now[j]);
    };

    // Items that both lists hold, in the same order, are passed over; any other item is damage.
    // A pixel outside the damage is then covered by the same items in the same order in both.
    Damage damage(area);
    // Moves `i` and `j` on to the ends of the runs. Old boxes count as well as new ones, since
    // what stood there must vanish.
    const auto damageRun = [&](std::size_t& i, std::size_t oldEnd, std::size_t& j,
                               std::size_t nowEnd) {
        for (; i < std::min(oldEnd, old.size()); ++i) {
            damage.add(old[i].box);
        }
        for (; j < std::min(nowEnd, now.size()); ++j) {
            damage.add(now[j].box);
        }
    };
    std::size_t i = 0, j = 0;
    while (i < old.size() && j < now.size()) {
        if (same(i, j)) {
            ++i, ++j;
            continue;
        }
        // The nearest place where the two agree again: ahead in either list, or in both.
        bool isFound = false;
        // Small steps come first to keep the damage small. With A B C before and A X B C now, the
        // walk stops at B against X; step 1 finds B one further on in the new list, so only X is
        // damage.
        for (std::size_t step = 1; step <= kReach && !isFound; ++step) {
            for (std::size_t other = 0; other <= step && !isFound; ++other) {
                if (same(i + step, j + other)) {
                    damageRun(i, i + step, j, j + other);
                    isFound = true;
                } else if (same(i + other, j + step)) {
                    damageRun(i, i + other, j, j + step);
                    isFound = true;
                }
            }
        }
        // Gives up on this stretch and goes on behind it. Each turn of the outer loop moves at
        // least one index, so it ends.
        if (!isFound) damageRun(i, i + kReach, j, j + kReach);
    }
    damageRun(i, old.size(), j, now.size());
    return std::move(damage).boxes();
}

void DisplayList::clear() {
    truncate(0);
}

// The reference lasts only until the next batch is added, which may move `batches_`.
std::vector<Vertex>& DisplayList::triangles(const Texture* texture, BlendMode blendMode,
                                            const Bounds& bounds) {
    for (std::size_t back = 1; back <= std::min(count_, kLookBack); ++back) {
        Batch& batch = batches_[count_ - back];
        // Joining across a mask's border would move triangles into or out of its layer.
        if (batch.kind != Batch::Kind::Triangles) break;
        if (batch.texture.get() == texture && batch.blendMode == blendMode) {
            // The box must grow, or a later call could jump over these triangles without noticing
            // them.
            batch.bounds = batch.bounds.unitedWith(bounds);
            return batch.vertices;
        }
        // Joining anything further back would draw these triangles before this batch, which they
        // overlap.
        if (batch.bounds.intersects(bounds)) break;
    }
    return append(Batch::Kind::Triangles, texture, blendMode, bounds).vertices;
}

// The bounds stay empty until `endMask` fills them in. Nested groups must be ended innermost
// first, since `endMask` takes all that follows its mark as its content.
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

// Compares batch by batch, so the same triangles split otherwise into batches count as different,
// though outside masks `damageBetween` would find no damage.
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
    // Shares ownership, so a texture's address cannot pass to another one while a list still
    // refers to it; the comparisons by address rest on that. The texture must already belong to a
    // `shared_ptr`.
    batch.texture = texture ? texture->shared_from_this() : nullptr;
    batch.blendMode = blendMode;
    batch.bounds = bounds;
    return batch;
}

void DisplayList::truncate(std::size_t count) {
    while (count_ > count) {
        Batch& batch = batches_[--count_];
        batch.texture.reset();
        // Clearing keeps the vertices' memory for reuse, and `append` relies on finding them
        // empty.
        batch.vertices.clear();
    }
}

}  // namespace kw
