/*
 * Turns skeleton data and a pose into placed, coloured child pictures. The constructor copies the
 * setup pose, and later changes to the pose or skin only alter fields until updateWorldTransform()
 * works out the bones, swaps the pictures whose attachment differs, and then places them. Bones,
 * slots and pictures share their indices with the vectors in data_, which also owns the skins and
 * attachments that the raw pointers here refer to.
 */
#include "platform/skeleton/Skeleton.h"

#include <utility>

namespace kw {
namespace {

constexpr std::string_view kDefaultSkin = "default";

const Attachment* findIn(const Skin& skin, std::size_t slot, const std::string& key) {
    const auto found = skin[slot].find(key);
    return found == skin[slot].end() ? nullptr : &found->second;
}

}  // namespace

Skeleton::Skeleton(Ref<const SkeletonData> data, ImageFactory createImage)
    : data_(std::move(data)),
      createImage_(std::move(createImage)),
      pose_(data_->setupPose),
      worldBones_(data_->bones.size()),
      pictures_(data_->slots.size()) {}

void Skeleton::setToSetupPose() {
    pose_ = data_->setupPose;
    onPoseReset();
}

void Skeleton::setSkin(std::string_view name) {
    // An unknown name throws before the assignment, so the old skin stays in use.
    skin_ = &data_->skin(name);
    onPoseReset();
}

void Skeleton::updateWorldTransform() {
    if (isRemoved()) return;
    // One pass is enough because a parent has a lower index than its child, so its world placement
    // is already fresh.
    for (std::size_t bone = 0; bone < worldBones_.size(); ++bone) {
        const auto parent = data_->bones[bone].parent;
        worldBones_[bone] = pose_.bones[bone].within(parent ? worldBones_[*parent] : Placement{});
    }

    updatePictures();
    for (std::size_t slot = 0; slot < pictures_.size(); ++slot) {
        const auto& [attachment, image, fit] = pictures_[slot];
        if (!image) continue;
        const Placement world = attachment->placement.within(worldBones_[data_->slots[slot].bone]);
        const Color color = pose_.slots[slot].color;
        image->setPosition(world.position);
        image->rotation = world.rotation;
        image->setScale(world.scale.x * fit.x, world.scale.y * fit.y);
        image->setFillColor(color.withAlpha(1));
        image->alpha = color.a;
    }
}

const Attachment* Skeleton::attachmentOf(std::size_t slot) const {
    const auto& key = pose_.slots[slot].attachment;
    if (!key) return nullptr;
    if (const Attachment* own = skin_ ? findIn(*skin_, slot, *key) : nullptr) return own;
    const auto fallback = data_->skins.find(kDefaultSkin);
    return fallback == data_->skins.end() ? nullptr : findIn(fallback->second, slot, *key);
}

/// Replaces the pictures of the slots whose attachment has changed, keeping the drawing order.
void Skeleton::updatePictures() {
    int position = 0;
    for (std::size_t slot = 0; slot < pictures_.size(); ++slot) {
        Picture& picture = pictures_[slot];
        const Attachment* attachment = attachmentOf(slot);
        // Addresses are compared, so the same key found in another skin counts as a change.
        if (attachment != picture.attachment) {
            removeNode(picture.image);
            picture = makePicture(attachment);
            // With slot 0 shown and slot 1 blank, a new picture for slot 2 goes in at 2.
            if (picture.image) insertAt(position + 1, picture.image);
        }
        if (picture.image) ++position;
    }
}

Skeleton::Picture Skeleton::makePicture(const Attachment* attachment) const {
    const auto image = attachment ? createImage_(*attachment) : nullptr;
    // The attachment is kept even without an image, so the factory is not asked again at the next
    // update.
    if (!image) return {attachment};
    const auto ratio = [](double wanted, double actual) {
        return actual > 0 ? wanted / actual : 1;
    };
    return {attachment,
            image,
            {ratio(attachment->size.width, image->contentWidth()),
             ratio(attachment->size.height, image->contentHeight())}};
}

}  // namespace kw
