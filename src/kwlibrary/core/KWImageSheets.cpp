/*
 * Finds image sheets and their descriptors and makes images, backgrounds, frame lists and sprites
 * from them. A source may be a path or a ready object, so descriptorOf and SheetCache settle that
 * first, and frameNumberOf then checks the wanted frame against the descriptor. When a frame is
 * asked for, a missing descriptor throws, while a missing frame gives an empty result. Frame lists
 * are built from names, which can themselves be generated from a pattern.
 */
#include "kwlibrary/core/KWImageSheets.h"

#include <algorithm>

#include "kwlibrary/core/Diagnostics.h"
#include "kwlibrary/core/KWScreenDimensions.h"
#include "platform/system/Viewport.h"

namespace kw {

namespace {

constexpr std::string_view kName = "KWUtil";

// Shares one sheet among those who ask for the same path. The weak pointers leave ownership to the
// users, so a sheet that nobody holds is freed and loaded afresh at the next request. The layout
// matters at loading alone; a sheet still in use is given back as it is.
class SheetCache : public Service<SheetCache> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWImageSheets";

    Ref<ImageSheet> sheetAt(const std::string& path, const SheetLayout& layout) {
        auto sheet = sheets_[path].lock();
        if (!sheet) sheets_[path] = sheet = ImageSheet::load(path, layout);
        return sheet;
    }

private:
    std::map<std::string, std::weak_ptr<ImageSheet>> sheets_;
};

const SheetInfo* descriptorOf(const SheetInfoSource& source) {
    const auto* path = std::get_if<std::string>(&source);
    return path ? scaledImageSheet(*path) : std::get<const SheetInfo*>(source);
}

// Tells whether anything was passed at all, which is reported as a different error from a path
// that fails to load.
bool isGiven(const SheetInfoSource& source) {
    const auto* path = std::get_if<std::string>(&source);
    return path ? !path->empty() : std::get<const SheetInfo*>(source) != nullptr;
}

/// Absent when the descriptor has no such frame.
std::optional<int> frameNumberOf(const SheetInfo& info, FrameId id) {
    const auto* name = std::get_if<std::string_view>(&id);
    // An unknown name becomes 0 and falls out in the range check. Frames count from 1: of 12
    // frames, 1 to 12 pass, while 0 and 13 give nothing.
    const int number = name ? info.getFrameIndex(*name).value_or(0) : std::get<int>(id);
    if (number < 1 || number > std::ssize(info.sheet.frames)) return std::nullopt;
    return number;
}

}  // namespace

const SheetInfo* scaledImageSheet(std::string_view name) {
    return require<SheetInfo>(name);
}

Atlas newImageSheet(const ImageSheetSource& imageSheetPath,
                    const SheetInfoSource& imageSheetInfoPath) {
    // The descriptor has to come first, because loading a sheet by its path needs the layout it
    // holds.
    const SheetInfo* info = descriptorOf(imageSheetInfoPath);
    checkIn(info != nullptr, kName, "newImageSheet", "sheetInfo could not be created");

    const auto* path = std::get_if<std::string>(&imageSheetPath);
    auto sheet = path ? SheetCache::shared().sheetAt(*path, info->getSheet())
                      : std::get<Ref<ImageSheet>>(imageSheetPath);
    checkIn(sheet != nullptr, kName, "newImageSheet", "imageSheet could not be created");
    return {std::move(sheet), info};
}

Ref<FrameImage> imageFromImageSheet(const Ref<ImageSheet>& imageSheet,
                                    const SheetInfoSource& sheetNameOrSheetInfo,
                                    FrameId imageNameOrIndex, bool useVeltoMetatable) {
    checkIn(imageSheet && isGiven(sheetNameOrSheetInfo), kName, "imageFromImageSheet",
            "missing input ");
    const SheetInfo* info = descriptorOf(sheetNameOrSheetInfo);
    check(info != nullptr, "KWUtil : getSheetInfoAndIndex - Incorrect sheetNameOrSheetInfo!");

    const auto number = frameNumberOf(*info, imageNameOrIndex);
    if (!number) return nullptr;
    return make<FrameImage>(imageSheet, *number, info->sheet.frames[*number - 1],
                            useVeltoMetatable);
}

Ref<FrameImage> imageFromImageSheet(const Atlas& atlas, FrameId imageNameOrIndex) {
    return imageFromImageSheet(atlas.imageSheet, atlas.sheetInfo, imageNameOrIndex);
}

Size imageFromImageSheetSize(const SheetInfoSource& sheetNameOrSheetInfo,
                             std::string_view imageName) {
    const SheetInfo* info = descriptorOf(sheetNameOrSheetInfo);
    check(info != nullptr, "KWUtil : imageFromImageSheetSize - Incorrect sheetNameOrSheetInfo!");
    const auto number = frameNumberOf(*info, imageName);
    return number ? info->sheet.frames[*number - 1].untrimmedSize() : Size{};
}

// For 100 x 100 in 320 x 480 the ratios are 3.2 and 4.8; the smaller makes 320 x 320, which stays
// inside.
double fitProportion(double w, double h, double wIn, double hIn) {
    return std::min(w / wIn, h / hIn);
}

// With the same numbers the larger ratio, 4.8, makes 480 x 480, which covers the height and
// exceeds the width by 160.
double fillProportion(double w, double h, double wIn, double hIn) {
    return std::max(w / wIn, h / hIn);
}

Ref<FrameImage> bgImageFromImageSheet(const Ref<ImageSheet>& imageSheet,
                                      const SheetInfoSource& sheetNameOrSheetInfo,
                                      FrameId imageNameOrIndex) {
    auto image = imageFromImageSheet(imageSheet, sheetNameOrSheetInfo, imageNameOrIndex);
    if (image) {
        image->setScale(
            fillProportion(screenWidth(), screenHeight(), image->width(), image->height()));
    }
    return image;
}

Ref<Image> bgImageFromImageName(std::string_view imageName) {
    const Size design = viewport().backgroundSize();
    // A design of 400 x 600 on a 320 x 400 screen gives 0.8 and 0.67; taking 0.8 makes the picture
    // 320 x 480, whatever the file's own size.
    const double scale = fillProportion(screenWidth(), screenHeight(), design.width, design.height);
    auto image = Image::fromFile({.file = std::string(imageName),
                                  .width = design.width * scale,
                                  .height = design.height * scale});
    if (image) image->setPosition(centerX(), centerY());
    return image;
}

std::vector<int> frameIndexesFromImageSheetByName(const SheetInfo& sheetInfo,
                                                  const std::vector<std::string>& imageNames) {
    std::vector<int> numbers;
    for (const std::string& name : imageNames) {
        // A repeated name repeats its number. A skipped one shortens the list, so positions may no
        // longer match those of the names.
        if (const auto number = sheetInfo.getFrameIndex(name)) numbers.push_back(*number);
    }
    return numbers;
}

std::vector<std::string> numberedImageNames(std::string_view imageNameFormat, int start, int finish,
                                            int increment) {
    // A step of 0 would never reach the finish.
    checkIn(increment != 0, kName, "numberedImageNames", "increment is 0");
    std::vector<std::string> names;
    // The sign of the increment picks the end test: 1 to 6 by 2 gives 1, 3, 5, and 5 to 1 by -2
    // gives 5, 3, 1. A start already past the finish gives an empty list.
    for (int number = start; increment > 0 ? number <= finish : number >= finish;
         number += increment) {
        names.push_back(format(imageNameFormat, number));
    }
    return names;
}

std::vector<int> frameIndexesFromImageSheetByFormat(const SheetInfo& sheetInfo,
                                                    std::string_view imageNameFormat, int start,
                                                    int finish, int increment) {
    return frameIndexesFromImageSheetByName(
        sheetInfo, numberedImageNames(imageNameFormat, start, finish, increment));
}

Ref<Sprite> newSprite(Ref<ImageSheet> imageSheet, std::vector<SpriteSequence> sequences) {
    return make<Sprite>(std::move(imageSheet), std::move(sequences));
}

void addSelfRemoveToSprite(Sprite& sprite, SpritePhase eventPhase, std::function<void()> callback) {
    sprite.animationEvent.listen(
        sprite, [&sprite, eventPhase, callback = std::move(callback)](SpritePhase phase) {
            // The callback goes first, so at the removing event it runs before the sprite is taken
            // away.
            if (callback) callback();
            if (phase == eventPhase) sprite.removeSelf();
        });
}

void addSelfRemoveToSprite(Sprite& sprite, std::function<void()> callback) {
    addSelfRemoveToSprite(sprite, SpritePhase::Loop, std::move(callback));
}

}  // namespace kw
