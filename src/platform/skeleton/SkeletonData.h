#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Object.h"
#include "platform/skeleton/Animation.h"

namespace kw {

struct BoneData {
    std::string name;
    /// The index of an earlier bone.
    std::optional<std::size_t> parent;
};

struct SlotData {
    std::string name;
    std::size_t bone = 0;
};

/// A rectangular picture on a bone.
struct Attachment {
    std::string name;  ///< By which the picture is asked for.
    Size size;
    Placement placement;
};

/// For each slot, its attachments by key.
using Skin = std::vector<std::map<std::string, Attachment, std::less<>>>;

/// The contents of a skeleton file (see docs/skeletons.md), shared by the skeletons made from it.
struct SkeletonData {
    /// Reads a file among the resources, multiplying its lengths by `scale`. Throws, naming the
    /// culprit, when the file is missing or refused.
    static Ref<const SkeletonData> read(std::string_view file, double scale = 1);
    /// The same from the file's text.
    static Ref<const SkeletonData> parse(std::string_view text, double scale = 1);

    // These throw when there is none of that name.
    std::size_t boneIndex(std::string_view name) const;
    std::size_t slotIndex(std::string_view name) const;
    const Skin& skin(std::string_view name) const;
    const Animation& animation(std::string_view name) const;

    std::vector<BoneData> bones;
    /// In drawing order, the rearmost first.
    std::vector<SlotData> slots;
    Pose setupPose;
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, Animation, std::less<>> animations;
};

}  // namespace kw
