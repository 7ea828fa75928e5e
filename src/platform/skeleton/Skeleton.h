#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/scene/Group.h"
#include "platform/skeleton/SkeletonData.h"

namespace kw {

/// A group that shows skeleton data in a pose: one picture for each slot that has an attachment.
class Skeleton : public Group {
public:
    /// Makes the picture of an attachment, at any size. Null leaves the slot blank.
    using ImageFactory = std::function<Ref<Node>(const Attachment&)>;

    Skeleton(Ref<const SkeletonData> data, ImageFactory createImage);

    const Ref<const SkeletonData>& data() const { return data_; }
    const Pose& pose() const { return pose_; }

    void setToSetupPose();
    /// Attachments are looked up in this skin first, and then in "default". Throws when there is
    /// no such skin.
    void setSkin(std::string_view name);

    /// Makes, places and colours the pictures as the pose says. Until then no change shows.
    void updateWorldTransform();

protected:
    /// Called when the pose or the skin has changed other than by an animation.
    virtual void onPoseReset() {}

private:
    friend class AnimationState;

    struct Picture {
        const Attachment* attachment = nullptr;
        Ref<Node> image;
        /// The scale that brings the image to its attachment's size.
        Vec2 fit;
    };

    const Attachment* attachmentOf(std::size_t slot) const;
    void updatePictures();
    Picture makePicture(const Attachment* attachment) const;

    Ref<const SkeletonData> data_;
    ImageFactory createImage_;
    const Skin* skin_ = nullptr;
    Pose pose_;
    std::vector<Placement> worldBones_;
    std::vector<Picture> pictures_;
};

}  // namespace kw
