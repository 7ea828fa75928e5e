#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kwlibrary/core/FrameImage.h"
#include "kwlibrary/core/SheetInfo.h"
#include "platform/scene/Sprite.h"

namespace kw {

/// An image sheet, or the path of its image among the resources.
using ImageSheetSource = std::variant<std::string, Ref<ImageSheet>>;
/// A descriptor, or its module path.
using SheetInfoSource = std::variant<std::string, const SheetInfo*>;
/// A frame's name or its number. It borrows the name, so it is never stored.
using FrameId = std::variant<std::string_view, int>;

/// An image sheet with its descriptor. A loaded descriptor lasts for the whole run.
struct Atlas {
    Ref<ImageSheet> imageSheet;
    const SheetInfo* sheetInfo = nullptr;
};

/// The descriptor at a module path; null when it cannot be loaded.
const SheetInfo* scaledImageSheet(std::string_view name);

/// One image path gives one sheet, for as long as anything holds it. Throws when either the sheet
/// or the descriptor cannot be had.
Atlas newImageSheet(const ImageSheetSource& imageSheetPath,
                    const SheetInfoSource& imageSheetInfoPath);

/// Null when the descriptor has no such frame. With `useVeltoMetatable` a trimmed frame is measured
/// by what is drawn.
Ref<FrameImage> imageFromImageSheet(const Ref<ImageSheet>& imageSheet,
                                    const SheetInfoSource& sheetNameOrSheetInfo,
                                    FrameId imageNameOrIndex, bool useVeltoMetatable = false);
Ref<FrameImage> imageFromImageSheet(const Atlas& atlas, FrameId imageNameOrIndex);

/// The untrimmed size of a frame; 0 x 0 when there is no such frame.
Size imageFromImageSheetSize(const SheetInfoSource& sheetNameOrSheetInfo,
                             std::string_view imageName);

/// The scale at which `wIn` x `hIn` just fits inside `w` x `h`.
double fitProportion(double w, double h, double wIn, double hIn);
/// The scale at which `wIn` x `hIn` just covers `w` x `h`.
double fillProportion(double w, double h, double wIn, double hIn);

/// A frame scaled to cover the screen, but not placed. Null when there is no such frame.
Ref<FrameImage> bgImageFromImageSheet(const Ref<ImageSheet>& imageSheet,
                                      const SheetInfoSource& sheetNameOrSheetInfo,
                                      FrameId imageNameOrIndex);
/// A picture of the configured background size, stretched to cover the screen and centred on it.
/// Null when the file cannot be read.
Ref<Image> bgImageFromImageName(std::string_view imageName);

/// The frames' numbers, in the order of the names. A name that the atlas lacks is left out.
std::vector<int> frameIndexesFromImageSheetByName(const SheetInfo& sheetInfo,
                                                  const std::vector<std::string>& imageNames);
/// A pattern such as "mouth_%d", filled with each number from `start` to `finish`, both included.
std::vector<std::string> numberedImageNames(std::string_view imageNameFormat, int start, int finish,
                                            int increment = 1);
std::vector<int> frameIndexesFromImageSheetByFormat(const SheetInfo& sheetInfo,
                                                    std::string_view imageNameFormat, int start,
                                                    int finish, int increment = 1);

Ref<Sprite> newSprite(Ref<ImageSheet> imageSheet, std::vector<SpriteSequence> sequences);

/// Calls `callback` at every animation event, and removes the sprite at the first of `eventPhase`.
void addSelfRemoveToSprite(Sprite& sprite, SpritePhase eventPhase = SpritePhase::Loop,
                           std::function<void()> callback = {});
void addSelfRemoveToSprite(Sprite& sprite, std::function<void()> callback);

}  // namespace kw
