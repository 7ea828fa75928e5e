#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Facilities.h"
#include "platform/base/Geometry.h"
#include "platform/render/Pixels.h"
#include "platform/storage/Files.h"

namespace kw {

enum class TextureKind {
    Picture,
    Mask,  ///< Brightness counts as opacity.
};

struct TextureDef {
    std::string file;  ///< The name of the variant that was found.
    std::string path;  ///< Empty for a plain white texture.
    PixelSize pixelSize;
    double pixelsPerUnit = 1;
    TextureKind kind = TextureKind::Picture;
};

/// A picture file that can be drawn. It holds no pixels: a renderer decodes it when it first draws
/// it, and keeps it on the graphics card for as long as the texture lives.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    explicit Texture(TextureDef def) : def_(std::move(def)) {}

    const std::string& file() const { return def_.file; }
    const std::string& path() const { return def_.path; }
    TextureKind kind() const { return def_.kind; }
    /// In content units.
    Size size() const;
    std::size_t byteCount() const { return def_.pixelSize.area() * sizeof(Rgba); }

    /// Reads the file, with alpha premultiplied. Nothing, with a warning, when it is damaged.
    std::optional<Pixels> decode() const;
    /// Starts the work of the next `decode` on another thread.
    void decodeAhead();

private:
    TextureDef def_;
    mutable std::function<std::optional<Pixels>()> takeDecoded_;
};

/// Opens picture files, and shares a resource's texture among all who show it.
class Textures : public virtual Object {
public:
    /// The variant of `file` that suits the content scale. Null, with a warning, when there is
    /// none.
    Ref<Texture> open(std::string_view file, Directory directory,
                      TextureKind kind = TextureKind::Picture);

    /// Starts decoding every resource that has been opened, for a caller who has to wait for
    /// something else before it can draw.
    void decodeAhead();

    /// What the textures that somebody holds take on the graphics card.
    std::size_t bytesInUse() const;

private:
    Ref<Texture> findResource(std::string_view path, TextureKind kind);
    void trimUnusedResources();

    /// The most recently opened last. Some stay while unused, so that going back to a screen does
    /// not decode its atlas again.
    std::vector<Ref<Texture>> resources_;
    /// Files that may be rewritten are never shared.
    std::vector<std::weak_ptr<Texture>> others_;
};

inline Textures& textures() {
    return facility<Textures>();
}

}  // namespace kw
