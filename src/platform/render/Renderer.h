#pragma once

// Private to the platform's source files.

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/BackBufferTrust.h"
#include "platform/render/Bands.h"
#include "platform/render/DisplayList.h"
#include "platform/render/FrameHistory.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/SwapChain.h"

namespace kw {

class BufferAgeQuery;
class GlyphAtlas;

/// Plays display lists on the graphics card, and owns all that is stored there.
///
/// The renderer holds the frame, the newest picture of the visible area, and draws again only what
/// changed. Where the window's back buffer is taken to be one present old (`BackBufferTrust`), the
/// frame lies in it, and what changed is drawn straight into it. Elsewhere the frame lies in a
/// texture of its own, and is copied into the back buffer where that lacks it; only a frame that
/// is drawn whole while there is no such texture goes straight in, since it fills the buffer by
/// itself.
class Renderer {
public:
    /// Throws an `Error` when the window cannot be drawn to. With `swapChain`, the window's own
    /// buffers are left alone and its stand-ins drawn into and presented.
    Renderer(SDL_Window* window, bool isVsynced, std::unique_ptr<SwapChain> swapChain = nullptr);
    ~Renderer();

    PixelSize outputSize() const;

    /// Brings the frame up to `list` within `area`, and puts it in the window's back buffer with
    /// bands beside it. With `damage` only that part is drawn again, unless anything has spoiled
    /// the frame; without it, everything is.
    void draw(const DisplayList& list, GlyphAtlas& glyphs, const Bounds& area,
              std::optional<std::span<const Bounds>> damage = std::nullopt);
    /// Puts the frame in the window's back buffer where it lacks it, as after a present. `list` is
    /// the one last drawn, from which the frame is drawn again where no texture holds it.
    void fillBackBuffer(const DisplayList& list);
    /// Shows the back buffer, whatever it holds.
    void present();
    /// The window's back buffer.
    Pixels readBack() const;

    /// The window was resized, uncovered or lost its render targets: nothing seen of its back
    /// buffers counts any more, they are checked again where the driver tells no ages, and the
    /// next `draw` draws everything.
    void windowMayHaveChanged();
    /// Gives up every texture; each is made again when next needed. The glyph atlas must be
    /// cleared too.
    void dropTextures();

    int drawCalls() const { return drawCalls_; }
    /// Of the last frame: the pixels that were cleared and drawn again.
    std::size_t pixelsDrawn() const { return pixelsDrawn_; }
    std::size_t textureBytes() const;
    /// Whether the last frame was drawn straight into the window's back buffer.
    bool drawsIntoWindow() const { return isDrawnIntoWindow_; }

private:
    struct Surface {
        SdlHandle<SDL_Texture> texture;
        PixelSize size;
    };
    struct Upload {
        std::weak_ptr<const Texture> source;
        Surface surface;  ///< Without a texture when the file is damaged.
    };
    /// Where triangles go: the frame, or the layer of an open mask.
    struct Target {
        SDL_Texture* layer = nullptr;
        SDL_Rect clip = {};
    };
    Surface makeSurface(PixelSize size, SDL_TextureAccess access) const;
    void updateGlyphs(GlyphAtlas& glyphs);
    /// Decodes and uploads a picture on first use.
    SDL_Texture* textureOf(const Batch& batch);
    /// The texture that stands for the window, or null for the window itself.
    SDL_Texture* windowTarget() const;

    /// Where the frame is to be drawn when the back buffer is not one present old: the frame
    /// texture at the output's size, or null where there is none, and the frame goes straight into
    /// the back buffer when it is handed off. `damage` is dropped where the texture is new.
    SDL_Texture* frameTextureFor(PixelSize size, std::optional<std::span<const Bounds>>& damage);
    /// Tells `trust_` of a new version that changes `changed`, with what the frame texture showed
    /// there before where it wants that for a check.
    void rememberBeforeDrawing(std::span<const SDL_Rect> changed, bool isDrawnInParts);
    /// Reads the back buffer back where `trust_` asks for a check, and lets it judge.
    void checkBackBuffer();
    /// Makes the frame texture at the output's size where it is missing; a texture that cannot be
    /// made is tried again only at another size or once textures were dropped. Whether there is
    /// one now.
    bool ensureFrameTexture(PixelSize size);
    /// The one hand-off of the frame to the window: puts into the back buffer, taken to be `age`
    /// presents old, what it lacks of the frame, copied from the frame texture or else drawn from
    /// `list`, and the bands where they need it.
    void handOff(const DisplayList& list, std::optional<int> age);
    /// Clears `clip` of `target` and draws within it everything of `list` that reaches it, in
    /// order.
    void drawWithin(const DisplayList& list, const SDL_Rect& clip, SDL_Texture* target);
    void bindTarget();
    void fill(const SDL_Rect& area, Rgba color);
    /// False, with the group left out, when the mask lies outside the target's clip.
    bool beginMask(const Batch& batch);
    void endMask(const Batch& batch);
    void drawTriangles(SDL_Texture* texture, SDL_BlendMode mode, std::span<const Vertex> vertices);
    /// The one place that decides when the bands beside the visible area are painted: when they
    /// look different, or once `given`, boxes of the frame that were just put in the window's back
    /// buffer, reach an edge of the visible area. A back buffer that lacks such a box may lack the
    /// bands too, for the bands change only with the background, which reaches every edge.
    void paintBands(std::span<const SDL_Rect> given);
    /// As `BufferAgeQuery::backBufferAge`.
    std::optional<int> backBufferAge() const;

    SdlHandle<SDL_Renderer> renderer_;
    std::unique_ptr<SwapChain> swapChain_;
    Surface glyphs_;
    std::map<const Texture*, Upload> uploads_;
    /// One for each depth of masks within masks, as large as the output.
    std::vector<Surface> layers_;
    std::vector<Target> targets_;
    /// The frame, unless it lies in the window's back buffer.
    Surface frameTexture_;
    /// The size at which the frame texture could not be made.
    std::optional<PixelSize> failedFrameSize_;
    Bands bands_;
    /// Whether the bands look different from when they were last painted.
    bool haveBandsChanged_ = true;
    /// The size of the output, and where the visible area lies, when the frame was drawn. Empty
    /// when nothing of it can be trusted.
    PixelSize frameSize_;
    SDL_Rect frameArea_ = {};
    FrameHistory history_;
    std::unique_ptr<BufferAgeQuery> ageQuery_;
    BackBufferTrust trust_{{}};
    bool isDrawnIntoWindow_ = false;
    int drawCalls_ = 0;
    std::size_t pixelsDrawn_ = 0;
};

}  // namespace kw
