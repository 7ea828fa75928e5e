/*
 * Reads atlas descriptors from JSON resources and offers them as modules. `findSheetInfoModule`
 * turns a module path into a file name, and `parseSheetInfo` builds the frame list and the index
 * of names side by side, so that each number in the index matches a place in the list.
 */
#include "kwlibrary/core/SheetInfo.h"

#include <algorithm>

#include "platform/base/Format.h"
#include "platform/base/Json.h"

namespace kw {

namespace {

std::optional<SheetFrame> parseFrame(const Value& record) {
    const auto x = record["x"].number();
    const auto y = record["y"].number();
    const auto width = record["width"].number();
    const auto height = record["height"].number();
    // Position and a positive size are required. The source fields below may be absent and are
    // passed on that way.
    if (!x || !y || !width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    return SheetFrame{.x = *x,
                      .y = *y,
                      .width = *width,
                      .height = *height,
                      .sourceX = record["sourceX"].number(),
                      .sourceY = record["sourceY"].number(),
                      .sourceWidth = record["sourceWidth"].number(),
                      .sourceHeight = record["sourceHeight"].number()};
}

std::optional<SheetInfo> parseSheetInfo(const Value& document) {
    if (!document["frames"].isTable()) return std::nullopt;

    SheetInfo info;
    info.sheet.sheetContentWidth = document["sheetContentWidth"].number().value_or(0);
    info.sheet.sheetContentHeight = document["sheetContentHeight"].number().value_or(0);
    for (const Value& record : document["frames"].items()) {
        const auto name = record["name"].text();
        const auto frame = parseFrame(record);
        // One bad record rejects the whole descriptor, since leaving it out would shift the
        // numbers of the frames after it.
        if (!name || !frame) return std::nullopt;
        info.sheet.frames.push_back(*frame);
        // Taken after the push, so the first frame gets 1. If a name occurs twice, the later frame
        // wins.
        info.frameIndex[*name] = static_cast<int>(info.sheet.frames.size());
    }
    return info;
}

}  // namespace

std::optional<int> SheetInfo::getFrameIndex(std::string_view name) const {
    const auto found = frameIndex.find(name);
    return found == frameIndex.end() ? std::nullopt : std::optional(found->second);
}

Ref<Module> findSheetInfoModule(std::string_view path) {
    if (path.find("-sheet") == std::string_view::npos) return nullptr;
    std::string file(path);
    std::replace(file.begin(), file.end(), '.', '/');
    // Added after the dots were replaced, or its own dot would become a slash too.
    file += ".json";

    const auto text = files().read(file, Directory::Resource).bytes;
    if (!text) return nullptr;
    // Text that is not JSON becomes an empty value, which has no frames, and so fails in the same
    // way as a descriptor of the wrong form.
    auto info = parseSheetInfo(json::decode(*text).value_or(Value()));
    if (!info) fail(concat("'", file, "' is not an atlas descriptor"));
    return make<ValueModule<SheetInfo>>(std::move(*info));
}

}  // namespace kw
