#pragma once

// Private to the platform's source files.

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/Bands.h"
#include "platform/render/DisplayList.h"
#include "platform/render/SdlHandles.h"

namespace kw {

class BufferAgeQuery;
class GlyphAtlas;

/// Plays display lists on the graphics card, and owns all that is stored there.
class Renderer {
public:
    /// Throws an `Error` when the window cannot be drawn to.
    Renderer(SDL_Window* window, bool isVsynced);
    ~Renderer();

    PixelSize outputSize() const;

    /// Brings the frame that it keeps up to `list` within `area`, and puts it in the window with
    /// bars around it. With `damage` only that part is drawn again, unless anything has spoiled the
    /// kept frame; without it, everything is.
    void draw(const DisplayList& list, GlyphAtlas& glyphs, const Bounds& area,
              std::optional<std::span<const Bounds>> damage = std::nullopt);
    /// Puts the kept frame in the window again, as when it was drawn but not presented.
    void showFrame();
    void present();
    /// The frame that was put in the window and is not presented yet.
    Pixels readBack() const;

    /// Gives up every texture; each is made again when next needed. The glyph atlas must be
    /// cleared too.
    void dropTextures();

    int drawCalls() const { return drawCalls_; }
    /// Of the last frame: the pixels that were cleared and drawn again.
    std::size_t pixelsDrawn() const { return pixelsDrawn_; }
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
    /// Where triangles go: the kept frame, or the layer of an open mask.
    struct Target {
        SDL_Texture* layer = nullptr;
        SDL_Rect clip = {};
    };

    Surface makeSurface(PixelSize size, SDL_TextureAccess access) const;
    void updateGlyphs(GlyphAtlas& glyphs);
    /// Decodes and uploads a picture on first use.
    SDL_Texture* textureOf(const Batch& batch);

    /// Clears `clip` of `target` and draws within it everything of `list` that reaches it, in
    /// order.
    void drawWithin(const DisplayList& list, const SDL_Rect& clip, SDL_Texture* target);
    void bindTarget();
    void fill(const SDL_Rect& area, Rgba color);
    /// False, with the group left out, when the mask lies outside the target's clip.
    bool beginMask(const Batch& batch);
    void endMask(const Batch& batch);
    void drawTriangles(SDL_Texture* texture, SDL_BlendMode mode, std::span<const Vertex> vertices);
    /// How many presents ago the window's back buffer was shown; 0 when nobody can tell.
    int backBufferAge() const;

    SdlHandle<SDL_Renderer> renderer_;
    Surface glyphs_;
    std::map<const Texture*, Upload> uploads_;
    /// One for each depth of masks within masks, as large as the output.
    std::vector<Surface> layers_;
    std::vector<Target> targets_;
    /// The frame as it is drawn, unless the window keeps it.
    Surface frame_;
    /// Around the visible area, in a window of another shape.
    Bands bands_;
    /// The size of the output, and where the visible area lies, when the kept frame was drawn.
    PixelSize keptSize_;
    SDL_Rect frameArea_ = {};
    /// Counts the versions of the kept frame. The newest first: what each changed from the one
    /// before, and which version each of the last presents showed.
    long version_ = 0;
    std::deque<std::vector<SDL_Rect>> changes_;
    std::deque<long> presented_;
    /// The version put in the window since the last present.
    std::optional<long> unpresented_;
    /// How the window's back buffer is known: never, always kept, or by asking the driver.
    enum class BackBuffer { Unknown, Kept, Queried } backBuffer_ = BackBuffer::Unknown;
    std::unique_ptr<BufferAgeQuery> ageQuery_;
    int drawCalls_ = 0;
    std::size_t pixelsDrawn_ = 0;
};

}  // namespace kw
