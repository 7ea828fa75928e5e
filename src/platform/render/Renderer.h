#pragma once

// Private to the platform's source files.

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/DisplayList.h"
#include "platform/render/SdlHandles.h"

namespace kw {

class GlyphAtlas;

/// Plays display lists on the graphics card, and owns all that is stored there.
class Renderer {
public:
    /// Throws an `Error` when the window cannot be drawn to.
    Renderer(SDL_Window* window, bool isVsynced);

    PixelSize outputSize() const;

    /// Draws a whole frame: the list within `area`, and bars around it.
    void draw(const DisplayList& list, GlyphAtlas& glyphs, const Bounds& area);
    void present();
    /// The frame that was drawn and is not presented yet.
    Pixels readBack() const;

    /// Gives up every texture; each is made again when next needed. The glyph atlas must be
    /// cleared too.
    void dropTextures();

    int drawCalls() const { return drawCalls_; }
    std::size_t textureBytes() const;

private:
    struct Surface {
        SdlHandle<SDL_Texture> texture;
        PixelSize size;
    };
    struct Upload {
        std::weak_ptr<const Texture> source;
        Surface surface;  ///< Without a texture when the file is damaged.
    };
    /// Where triangles go: the window, or the layer of an open mask.
    struct Target {
        SDL_Texture* layer = nullptr;
        SDL_Rect clip = {};
    };

    Surface makeSurface(PixelSize size, SDL_TextureAccess access) const;
    void updateGlyphs(GlyphAtlas& glyphs);
    /// Decodes and uploads a picture on first use.
    SDL_Texture* textureOf(const Batch& batch);

    void clear(const SDL_Rect& area);
    void bindTarget();
    void fill(const SDL_Rect& area, Rgba color);
    void beginMask(const Batch& batch);
    void endMask(const Batch& batch);
    void drawTriangles(SDL_Texture* texture, SDL_BlendMode mode, std::span<const Vertex> vertices);

    SdlHandle<SDL_Renderer> renderer_;
    Surface glyphs_;
    std::map<const Texture*, Upload> uploads_;
    /// One for each depth of masks within masks, as large as the output.
    std::vector<Surface> layers_;
    std::vector<Target> targets_;
    int drawCalls_ = 0;
};

}  // namespace kw
