/*
 * Turns text into placed glyphs and glyphs into coverage bitmaps, with HarfBuzz and FreeType both
 * reading one mapped file per typeface. `Fonts::shape` decodes the line, cuts it into runs by
 * whether the wanted typeface has each character, and lets the `Face` of that typeface or of its
 * fall-back shape each run. Every glyph carries the typeface it came from, so that
 * `Fonts::rasterise` later goes to the same face, whose outlines are opened only then.
 */
#include "platform/render/Font.h"

#include <fcntl.h>
#include <freetype/freetype.h>
#include <hb.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "FontFiles.h"
#include "platform/base/Format.h"

namespace kw {

namespace {

/// The rasteriser counts in 64ths of a pixel.
constexpr double kSubpixels = 64;

struct FontDeleter {
    void operator()(hb_blob_t* blob) const { hb_blob_destroy(blob); }
    void operator()(hb_face_t* face) const { hb_face_destroy(face); }
    void operator()(hb_font_t* font) const { hb_font_destroy(font); }
    void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};

template <class T>
using Handle = std::unique_ptr<T, FontDeleter>;

// HarfBuzz gets the whole text and a range in it, so it sees the neighbours of the run, and
// clusters count bytes from the start of the text rather than of the run.
Handle<hb_buffer_t> bufferOf(std::string_view text, std::size_t begin, std::size_t end) {
    Handle<hb_buffer_t> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()),
                       static_cast<unsigned>(begin), static_cast<int>(end - begin));
    return buffer;
}

Typeface fallbackFor(Typeface typeface) {
    const bool isBold = typeface == Typeface::RoundBold || typeface == Typeface::PlainBold;
    return isBold ? Typeface::FallbackBold : Typeface::Fallback;
}

GlyphBitmap bitmapOf(const FT_GlyphSlotRec& slot) {
    const FT_Bitmap& source = slot.bitmap;
    // FreeType counts `bitmap_top` upwards from the baseline, while `top` counts down: 12 becomes
    // -12.
    GlyphBitmap bitmap{.left = slot.bitmap_left, .top = -slot.bitmap_top};
    bitmap.pixels.size = {static_cast<int>(source.width), static_cast<int>(source.rows)};
    bitmap.pixels.data.reserve(bitmap.pixels.size.area());
    for (int y = 0; y < bitmap.pixels.size.height; ++y) {
        for (int x = 0; x < bitmap.pixels.size.width; ++x) {
            // Rows lie `pitch` bytes apart, which may be more than the width. One byte per pixel
            // holds because `rasterise` asks for a grey rendering.
            const std::uint8_t coverage = source.buffer[y * source.pitch + x];
            bitmap.pixels.data.push_back({coverage, coverage, coverage, coverage});
        }
    }
    return bitmap;
}

/// A font file in memory. The libraries would open it themselves with a descriptor that passes to
/// any program that another thread starts meanwhile; this one is closed at once, and never would.
class MappedFile {
public:
    explicit MappedFile(const char* path) {
        const int descriptor = ::open(path, O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) return;
        struct stat status {};
        // An empty file cannot be mapped, so it ends up like one that did not open: `bytes_` stays
        // null.
        if (fstat(descriptor, &status) == 0 && status.st_size > 0) {
            void* bytes = mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE, descriptor, 0);
            if (bytes != MAP_FAILED) {
                bytes_ = static_cast<const char*>(bytes);
                size_ = static_cast<std::size_t>(status.st_size);
            }
        }
        close(descriptor);
    }
    ~MappedFile() {
        if (bytes_) munmap(const_cast<char*>(bytes_), size_);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    /// Null where the file could not be read.
    const char* bytes() const { return bytes_; }
    std::size_t size() const { return size_; }

private:
    const char* bytes_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace

// Looks for parts of the name, in exact case: "Helvetica-Bold" gives `PlainBold`, and a name that
// matches nothing gives `Round`.
Typeface typefaceNamed(std::string_view name) {
    const auto has = [name](std::string_view part) { return name.find(part) != name.npos; };
    const bool isBold = name == "lvnmbd" || has("Bold") || has("bold");
    if (has("Helvetica")) return isBold ? Typeface::PlainBold : Typeface::Plain;
    return isBold ? Typeface::RoundBold : Typeface::Round;
}

/// One font file. The rasteriser opens it only when a glyph is drawn.
class Fonts::Face {
public:
    explicit Face(Typeface typeface)
        : typeface_(typeface), path_(kFontFiles[static_cast<std::size_t>(typeface)]), file_(path_) {
        check(file_.bytes() != nullptr, concat("Cannot read the font ", path_));
        // Neither copies the bytes nor frees them, so `file_` must outlive `font_`.
        const Handle<hb_blob_t> blob(hb_blob_create(file_.bytes(),
                                                    static_cast<unsigned>(file_.size()),
                                                    HB_MEMORY_MODE_READONLY, nullptr, nullptr));
        const Handle<hb_face_t> face(hb_face_create(blob.get(), 0));
        // The font keeps its own reference to the face, and the face to the blob, so the local
        // handles may go.
        font_.reset(hb_font_create(face.get()));
        // A new font's scale is its units per em, so lengths come in design units: with 2048 to
        // the em, an advance of 1024 is 0.5.
        unit_ = 1.0 / hb_face_get_upem(face.get());
    }

    LineMetrics lineMetrics() const {
        hb_font_extents_t extents{};
        hb_font_get_h_extents(font_.get(), &extents);
        // Half the gap goes above the line, half below, and `descender` is negative below the
        // baseline. With 1500, -500 and a gap of 100 at 2000 units per em, the ascent is 0.775 and
        // the height 1.05.
        return {(extents.ascender + extents.line_gap / 2.0) * unit_,
                (extents.ascender - extents.descender + extents.line_gap) * unit_};
    }

    bool has(hb_codepoint_t character) const {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(font_.get(), character, &glyph) != 0;
    }

    void shape(std::string_view text, std::size_t begin, std::size_t end,
               std::vector<ShapedGlyph>& glyphs) const {
        const auto buffer = bufferOf(text, begin, end);
        // Must be set before the guess, which fills in only what is still unset.
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        hb_buffer_guess_segment_properties(buffer.get());
        // Without ligatures a line can break, and a caret stand, between any two letters.
        const hb_feature_t noLigatures = {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                          HB_FEATURE_GLOBAL_END};
        hb_shape(font_.get(), buffer.get(), &noLigatures, 1);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        for (unsigned i = 0; i < count; ++i) {
            // After shaping, `codepoint` is a glyph index, no longer a character. HarfBuzz's y
            // points up, hence the minus.
            glyphs.push_back({.glyph = {typeface_, static_cast<std::uint16_t>(infos[i].codepoint)},
                              .textOffset = infos[i].cluster,
                              .advance = places[i].x_advance * unit_,
                              .offset = {places[i].x_offset * unit_, -places[i].y_offset * unit_}});
        }
    }

    GlyphBitmap rasterise(std::uint16_t index, double pixelSize, double shift) {
        if (!outlines_) openOutlines();
        FT_Vector offset = {std::lround(shift * kSubpixels), 0};
        // The transform stays with the face, so it is set for each glyph, even for a shift of 0.
        FT_Set_Transform(outlines_.get(), nullptr, &offset);
        // With no resolution given, FreeType takes 72 dots per inch, where a point is a pixel. A
        // failure to set the size or load the glyph gives an empty bitmap.
        const bool isDrawn =
            FT_Set_Char_Size(outlines_.get(), 0, std::lround(pixelSize * kSubpixels), 0, 0) == 0 &&
            FT_Load_Glyph(outlines_.get(), index,
                          FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) == 0;
        return isDrawn ? bitmapOf(*outlines_->glyph) : GlyphBitmap{};
    }

private:
    void openOutlines() {
        FT_Library library = nullptr;
        check(FT_Init_FreeType(&library) == 0, "Cannot start the font rasteriser");
        library_.reset(library);
        FT_Face face = nullptr;
        check(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file_.bytes()),
                                 static_cast<FT_Long>(file_.size()), 0, &face) == 0,
              concat("Cannot read the font ", path_));
        outlines_.reset(face);
    }

    // The order of members matters: `path_` is set before `file_` opens it, and on destruction the
    // outlines go before their library, and both libraries' objects before the bytes they read.
    Typeface typeface_;
    const char* path_;
    /// Read by both libraries, for as long as either keeps the face.
    MappedFile file_;
    Handle<hb_font_t> font_;
    double unit_ = 0;  ///< The font's design unit as a share of its size.
    Handle<FT_LibraryRec_> library_;
    Handle<FT_FaceRec> outlines_;
};

Fonts::Fonts() = default;
Fonts::~Fonts() = default;

LineMetrics Fonts::lineMetrics(Typeface typeface) {
    return face(typeface).lineMetrics();
}

std::vector<ShapedGlyph> Fonts::shape(std::string_view text, Typeface typeface) {
    std::vector<ShapedGlyph> glyphs;
    if (text.empty()) return glyphs;

    const Face& wanted = face(typeface);
    // Only decoded, not shaped: `codepoint` is still the character and `cluster` its first byte.
    const auto decoded = bufferOf(text, 0, text.size());
    unsigned count = 0;
    const hb_glyph_info_t* character = hb_buffer_get_glyph_infos(decoded.get(), &count);
    const hb_glyph_info_t* const end = character + count;
    while (character != end) {
        const bool isInFace = wanted.has(character->codepoint);
        // If only a 3-byte character between "ab" and "c" is missing, the runs are bytes 0 to 2, 2
        // to 5 and 5 to 6.
        const auto* runEnd = std::find_if(character, end, [&](const hb_glyph_info_t& next) {
            return wanted.has(next.codepoint) != isInFace;
        });
        // `wanted` stays valid when this opens another face, as each lives in its own allocation.
        face(isInFace ? typeface : fallbackFor(typeface))
            .shape(text, character->cluster, runEnd == end ? text.size() : runEnd->cluster, glyphs);
        character = runEnd;
    }
    return glyphs;
}

GlyphBitmap Fonts::rasterise(Glyph glyph, double pixelSize, double shift) {
    return face(glyph.typeface).rasterise(glyph.index, pixelSize, shift);
}

Fonts::Face& Fonts::face(Typeface typeface) {
    auto& face = faces_[static_cast<std::size_t>(typeface)];
    if (!face) face = std::make_unique<Face>(typeface);
    return *face;
}

}  // namespace kw
