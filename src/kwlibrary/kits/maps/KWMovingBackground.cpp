/*
 * Runs an endless strip of images over a ring of slots, each tied to one image record by its index
 * modulo the number of records. The first fill works from the right or bottom edge until an image
 * lies off the screen. Each step then shifts the images, drops those that have left and refills
 * empty slots behind their neighbours. The member pointers along_ and across_ let the same code
 * serve both axes, and fillSign_ says on which side new images come in.
 */
#include "kwlibrary/kits/maps/KWMovingBackground.h"

#include <cmath>

#include "kwlibrary/core/KWScreenDimensions.h"
#include "platform/base/Random.h"

namespace kw {

namespace {

Ref<Node> newStripImage(const StripImage& info) {
    if (!info.file.empty()) {
        return Image::fromFile({.file = info.file, .width = info.width, .height = info.height});
    }
    if (info.imageSheet) {
        return imageFromImageSheet(info.imageSheet, info.sheetInfo, info.imageName);
    }
    return info.newImage ? info.newImage(info) : nullptr;
}

double drawFrom(const StripOffset& offset) {
    return offset.min + rng().unit() * (offset.max - offset.min);
}

double meanOf(const StripOffset& offset) {
    return (offset.min + offset.max) / 2;
}

Vec2 halfExtent(const Node& image) {
    // The scale's sign is dropped, so a mirrored image keeps a positive size.
    return {image.width() * std::abs(image.xScale) / 2,
            image.height() * std::abs(image.yScale) / 2};
}

}  // namespace

Ref<KWMovingBackground> newMovingBackground(MovingBackgroundParams params) {
    auto strip = make<KWMovingBackground>(std::move(params));
    strip->initialize();
    return strip;
}

KWMovingBackground::KWMovingBackground(MovingBackgroundParams params)
    : images_(std::move(params.images)),
      along_(params.sense.x != 0 ? &Vec2::x : &Vec2::y),
      across_(params.sense.x != 0 ? &Vec2::y : &Vec2::x) {
    check(!images_.empty(), "list of images is empty");
    check((params.sense.x != 0) != (params.sense.y != 0),
          "Sense must be either vertical or horizontal");
    // Set from the sense first, because setVelocity leaves it alone when the velocity is 0. Only
    // the sign of the sense counts: (-5, 0) becomes (-1, 0).
    fillSign_ = params.sense.*along_ < 0 ? -1 : 1;
    sense_.*along_ = fillSign_;
    setVelocity(params.velocity);
}

void KWMovingBackground::initialize() {
    removeChildren();
    // The first cycle stays empty: it is the room for images that come in on the other side.
    const int cycle = static_cast<int>(images_.size());
    slots_.assign(cycle, {});
    slots_.emplace_back();
    while (!infoToImage(numSlots())) {
        // One whole cycle has been made by now and can be measured. If it has no length, the fill
        // might not get off the screen and the loop would not end.
        if (numSlots() == 2 * cycle) {
            check(cycleLength() > 0, "ERROR: KWMovingBackground - Images have no length");
        }
        slots_.emplace_back();
    }
    // The ring has to be a multiple of the cycle, or the order of images would break where it
    // wraps. With 3 records, 8 slots become 9, and 9 become 12, so at least one slot stays empty
    // at the end.
    slots_.resize(slots_.size() + cycle - numSlots() % cycle);
}

/// What the first cycle that was made takes up, with gaps of their average size.
double KWMovingBackground::cycleLength() const {
    double length = 0;
    for (std::size_t i = 0; i < images_.size(); ++i) {
        const Vec2 gap = {meanOf(images_[i].offsetX), meanOf(images_[i].offsetY)};
        length += (halfExtent(*slots_[images_.size() + i].image) * 2 + gap).*along_;
    }
    return length;
}

bool KWMovingBackground::infoToImage(int index) {
    check(index >= 1 && index <= numSlots(), "ERROR: KWMovingBackground - No such slot");
    makeImage(index - 1);
    Slot& slot = slots_[index - 1];
    if (index > 1 && slots_[index - 2].image) {
        placeBehind(slot, slots_[index - 2], 1);
    } else {
        Vec2 place = {centerX(), centerY()};
        // The image's far edge lies on the screen's edge: with the right edge at 320, an image 100
        // wide is centred at 270.
        place.*along_ = (Vec2{screenRight(), screenBottom()} - halfExtent(*slot.image)).*along_;
        slot.image->setPosition(place);
    }
    return isOutOfScreen(*slot.image);
}

void KWMovingBackground::makeImage(int slot) {
    const StripImage& info = images_[slot % images_.size()];
    const Ref<Node> image = newStripImage(info);
    // Checked before the old image goes, so a failure leaves the slot as it was.
    check(image != nullptr, "ERROR: KWMovingBackground - Images info not provided correctly");
    removeNode(slots_[slot].image);
    slots_[slot] = {insert(image), {drawFrom(info.offsetX), drawFrom(info.offsetY)}};
}

/// On the middle line of the screen: before the predecessor with a `side` of 1, beyond it with -1.
void KWMovingBackground::placeBehind(Slot& slot, const Slot& predecessor, int side) {
    // The gap belongs to the predecessor. If that is 100 wide, centred at 270 with a gap of 10, a
    // new image 60 wide is 10 + 50 + 30 = 90 away, at 180.
    const Vec2 spacing =
        predecessor.offset + halfExtent(*predecessor.image) + halfExtent(*slot.image);
    Vec2 place = {centerX(), centerY()};
    place.*along_ = (predecessor.image->position() - spacing * side).*along_;
    slot.image->setPosition(place);
}

void KWMovingBackground::setVelocity(double velocity) {
    velocity_ = velocity;
    // At rest the strip goes on filling where it did.
    if (velocity != 0) fillSign_ = sense_.*along_ * velocity < 0 ? -1 : 1;
}

void KWMovingBackground::moveBackground(std::optional<double> velocity) {
    if (velocity) setVelocity(*velocity);
    const Vec2 step = sense_ * velocity_;
    // The newImage function may remove the strip, so this is checked at each slot.
    for (int slot = 0; slot < numSlots() && !isRemoved(); ++slot) {
        if (!slots_[slot].image) refill(slot);
        Ref<Node>& image = slots_[slot].image;
        if (image && isOutOfScreen(*image)) removeNode(image);
        if (image) image->translate(step.x, step.y);
    }
}

void KWMovingBackground::refill(int slot) {
    // Wraps round the ring: of 9 slots, slot 0 follows slot 8 when filling at the left or top, and
    // slot 8 follows slot 0 when filling at the other side.
    const Slot& predecessor = slots_[(slot - fillSign_ + numSlots()) % numSlots()];
    // A slot waits until its neighbour is on the screen, so the strip grows only from images in
    // sight.
    if (!predecessor.image || isOutOfScreen(*predecessor.image)) return;
    makeImage(slot);
    placeBehind(slots_[slot], predecessor, fillSign_);
    Vec2 shift;
    shift.*across_ = predecessor.offset.*across_;
    slots_[slot].image->translate(shift.x, shift.y);
}

bool KWMovingBackground::isOutOfScreen(const Node& image) const {
    // Only the group's position is added, so the test presumes a strip that is neither scaled nor
    // rotated. An image that just touches the edge from outside counts as out.
    const Vec2 at = image.position() + position();
    const Vec2 half = halfExtent(image);
    return at.x >= screenRight() + half.x || at.x <= screenLeft() - half.x ||
           at.y >= screenBottom() + half.y || at.y <= screenTop() - half.y;
}

}  // namespace kw
