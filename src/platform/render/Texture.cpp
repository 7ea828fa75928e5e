/*
 * Finds the picture file that suits the content scale, shares the textures of resources, and turns
 * pixels into the premultiplied form used for drawing. Opening a file reads only its size; the
 * pixels follow in `decode`, or on another thread if `decodeAhead` was called before. The list of
 * resources is kept in order of use, which lookups maintain and trimming relies on.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <future>

#include "platform/base/Console.h"
#include "platform/system/Viewport.h"

namespace kw {

namespace {

constexpr std::size_t kUnusedBytesKept = std::size_t{24} << 20;
constexpr unsigned kOpaque = 255;

// Adding half the divisor rounds to the nearest level: 100 at an opacity of 130 is 50.98, and
// (13000 + 127) / 255 gives 51.
std::uint8_t scaled(unsigned level, unsigned opacity) {
    return static_cast<std::uint8_t>((level * opacity + kOpaque / 2) / kOpaque);
}

Rgba premultiplied(Rgba pixel) {
    return {scaled(pixel.r, pixel.a), scaled(pixel.g, pixel.a), scaled(pixel.b, pixel.a), pixel.a};
}

// The mean of the three colours, weakened by alpha, goes into all four channels: (90, 120, 150) at
// alpha 128 becomes 60 in each.
Rgba asCoverage(Rgba pixel) {
    const std::uint8_t coverage = scaled((pixel.r + pixel.g + pixel.b) / 3, pixel.a);
    return {coverage, coverage, coverage, coverage};
}

/// Touches nothing of the engine, so any thread may call it.
std::optional<Pixels> readForDrawing(const TextureDef& def) {
    auto pixels = readPicture(def.path);
    if (!pixels) return std::nullopt;
    for (Rgba& pixel : pixels->data) {
        if (def.kind == TextureKind::Mask) {
            pixel = asCoverage(pixel);
        } else if (pixel.a == 0) {
            pixel = {};
        } else if (pixel.a != kOpaque) {
            pixel = premultiplied(pixel);
        }
    }
    return pixels;
}

/// Puts `suffix` before the extension.
std::string variantName(std::string_view file, std::string_view suffix) {
    // Looking for the slash as well keeps a dot in a directory's name from passing for the
    // extension: in `ui.v2/icon` the suffix goes at the end.
    const std::size_t mark = file.find_last_of("./");
    const bool hasExtension = mark != std::string_view::npos && file[mark] == '.';
    const std::size_t stemLength = hasExtension ? mark : file.size();
    return concat(file.substr(0, stemLength), suffix, file.substr(stemLength));
}

// One owner means that only the list itself holds the texture. The parameter must stay a
// reference, for a copy would count as another owner.
bool isUnused(const Ref<Texture>& texture) {
    return texture.use_count() == 1;
}

}  // namespace

Size Texture::size() const {
    return {def_.pixelSize.width / def_.pixelsPerUnit, def_.pixelSize.height / def_.pixelsPerUnit};
}

std::optional<Pixels> Texture::decode() const {
    if (def_.path.empty()) {
        const Rgba white = {kOpaque, kOpaque, kOpaque, kOpaque};
        return Pixels{def_.pixelSize, std::vector(def_.pixelSize.area(), white)};
    }
    // A future can be read only once, so it is taken out here, and a later call reads the file
    // again. If the thread is still at work, this waits for it.
    auto pixels = takeDecoded_ ? std::exchange(takeDecoded_, nullptr)() : readForDrawing(def_);
    if (!pixels) print("WARNING: Cannot decode the image ", def_.file);
    return pixels;
}

void Texture::decodeAhead() {
    // `std::function` needs something it can copy, which a future is not, hence the shared
    // pointer. The thread gets its own copy of `def_`, so it never touches the texture.
    const auto decoded = make<std::future<std::optional<Pixels>>>(
        std::async(std::launch::async, readForDrawing, def_));
    takeDecoded_ = [decoded] { return decoded->get(); };
}

Ref<Texture> Textures::open(std::string_view file, Directory directory, TextureKind kind) {
    for (const ImageSuffix& variant : viewport().imageVariants()) {
        const std::string name = variantName(file, variant.suffix);
        if (!Files::isSafeName(name)) break;
        const std::string path = files().path(name, directory);
        if (auto known = findResource(path, kind)) return known;

        const auto size = readPictureSize(path);
        if (!size) continue;
        auto texture = make<Texture>(TextureDef{name, path, *size, variant.factor, kind});
        if (directory == Directory::Resource) {
            trimUnusedResources();
            resources_.push_back(texture);
        } else {
            std::erase_if(others_, [](const auto& other) { return other.expired(); });
            others_.push_back(texture);
        }
        return texture;
    }
    print("WARNING: Cannot read the image ", file);
    return nullptr;
}

void Textures::decodeAhead() {
    for (const auto& texture : resources_) {
        texture->decodeAhead();
    }
}

std::size_t Textures::bytesInUse() const {
    std::size_t bytes = 0;
    for (const auto& texture : resources_) {
        if (!isUnused(texture)) bytes += texture->byteCount();
    }
    for (const auto& other : others_) {
        if (const auto texture = other.lock()) bytes += texture->byteCount();
    }
    return bytes;
}

Ref<Texture> Textures::findResource(std::string_view path, TextureKind kind) {
    const auto found = std::find_if(resources_.begin(), resources_.end(), [&](const auto& texture) {
        return texture->path() == path && texture->kind() == kind;
    });
    if (found == resources_.end()) return nullptr;
    // Moves the hit to the end and keeps the order of the rest: A, B, C becomes B, C, A when A is
    // found.
    std::rotate(found, found + 1, resources_.end());
    return resources_.back();
}

// Goes from the most recently used to the oldest, and drops each unused texture at which the
// running total exceeds the limit. Dropped ones still count, so all older unused ones go too: with
// 10, 10, 8 and 2 MiB the totals are 10, 20, 28 and 30, and the last two go. Slots are only
// emptied in the loop, which keeps its iterators valid.
void Textures::trimUnusedResources() {
    std::size_t unusedBytes = 0;
    for (auto texture = resources_.rbegin(); texture != resources_.rend(); ++texture) {
        if (!isUnused(*texture)) continue;
        unusedBytes += (*texture)->byteCount();
        if (unusedBytes > kUnusedBytesKept) texture->reset();
    }
    std::erase(resources_, nullptr);
}

}  // namespace kw
