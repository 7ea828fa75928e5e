/*
 * Draws with cairo on an image addressed in units, which a scale and an origin turn into pixels.
 * Shapes and gradients go through cairo, while blurs, shaders, pastes and turns work on the pixels
 * directly through Pixels. Shadows and shaders are first made on a layer that lies on the same
 * pixel grid, and `layOn` then composes it. The pixels are premultiplied, so samples and blurred
 * neighbours can be summed channel by channel.
 */
#include "kit/Canvas.h"

#include <cairo.h>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace kw::art {
namespace {

/// A Gaussian blur reaches this many standard deviations before it no longer shows.
constexpr double kBlurReach = 3;
/// Shaders are sampled at least this often along one unit, and at least twice along one pixel.
constexpr double kSamplesPerUnit = 6;

/// Premultiplied blue, green, red and alpha, from 0 to 255.
using Channels = std::array<float, 4>;

// Cairo keeps a pixel as one 32-bit number with alpha in the top byte, so shifting gives blue
// first on any byte order: 0x80400000 becomes 0, 0, 64, 128.
Channels unpack(std::uint32_t pixel) {
    Channels channels;
    for (int i = 0; i < 4; ++i) {
        channels[i] = static_cast<float>(pixel >> (8 * i) & 0xff);
    }
    return channels;
}

// Nothing is clamped here: a value above 255 would spill into the next channel. The callers pass
// averages whose weights sum to 1, which stay in range.
std::uint32_t pack(const Channels& channels) {
    std::uint32_t pixel = 0;
    for (int i = 0; i < 4; ++i) {
        pixel |= static_cast<std::uint32_t>(std::lround(channels[i])) << (8 * i);
    }
    return pixel;
}

// Half-transparent white gives 127.5 in all four channels; channel(1) is the alpha itself.
Channels premultiplied(Color color) {
    const auto channel = [&](double value) {
        return static_cast<float>(255 * std::clamp(value, 0.0, 1.0) *
                                  std::clamp(color.a, 0.0, 1.0));
    };
    return {channel(color.b), channel(color.g), channel(color.r), channel(1)};
}

void accumulate(Channels& sum, const Channels& value, float weight) {
    for (int i = 0; i < 4; ++i) {
        sum[i] += value[i] * weight;
    }
}

// The deviation is in pixels and must be above 0, since it divides. A deviation of 2 reaches 6
// pixels each way, which makes 13 weights; dividing by their total keeps an even area at its
// value.
std::vector<float> gaussianWeights(double deviation) {
    const int reach = static_cast<int>(std::ceil(kBlurReach * deviation));
    std::vector<float> weights;
    float total = 0;
    for (int i = -reach; i <= reach; ++i) {
        total += weights.emplace_back(std::exp(-i * i / (2 * deviation * deviation)));
    }
    for (float& weight : weights) {
        weight /= total;
    }
    return weights;
}

/// Blurs the rows of an image and returns it transposed, so that two passes blur both ways.
std::vector<Channels> blurRows(const std::vector<Channels>& image, int width, int height,
                               const std::vector<float>& weights) {
    const int reach = static_cast<int>(weights.size()) / 2;
    std::vector<Channels> transposed(image.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Channels sum{};
            for (int i = -reach; i <= reach; ++i) {
                // Beyond the ends of a row its first or last pixel is repeated, so the border does
                // not fade.
                accumulate(sum, image[y * width + std::clamp(x + i, 0, width - 1)],
                           weights[i + reach]);
            }
            transposed[x * height + y] = sum;
        }
    }
    return transposed;
}

cairo_t* newContext(Rect bounds, double scale) {
    cairo_surface_t* surface = cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, static_cast<int>(std::lround(bounds.width * scale)),
        static_cast<int>(std::lround(bounds.height * scale)));
    cairo_t* context = cairo_create(surface);
    // The context holds its own reference to the surface, so from here on it is the sole owner.
    cairo_surface_destroy(surface);
    // Scaling comes first, so that the translation counts in units: with bounds.x = 10 and a scale
    // of 2, x = 13 lands on pixel 6.
    cairo_scale(context, scale, scale);
    cairo_translate(context, -bounds.x, -bounds.y);
    return context;
}

}  // namespace

Paint::Paint(Color color)
    : Paint(cairo_pattern_create_rgba(color.r, color.g, color.b, color.a), {}) {}

// Takes over the pattern, which is destroyed along with the last owner of `pattern_`.
Paint::Paint(cairo_pattern_t* pattern, const std::vector<Stop>& stops)
    : pattern_(pattern, cairo_pattern_destroy) {
    for (const auto& [at, color] : stops) {
        cairo_pattern_add_color_stop_rgba(pattern, at, color.r, color.g, color.b, color.a);
    }
}

Paint Paint::linear(Point from, Point to, const std::vector<Stop>& stops) {
    return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops};
}

Paint Paint::vertical(Rect rect, Color top, Color bottom) {
    return linear(rect.at(0, 0), rect.at(0, 1), {{0, top}, {1, bottom}});
}

Paint Paint::radial(Point center, double radius, const std::vector<Stop>& stops) {
    return {cairo_pattern_create_radial(center.x, center.y, 0, center.x, center.y, radius), stops};
}

/// Direct access to a canvas's pixels for as long as it lives.
struct Canvas::Pixels {
    explicit Pixels(cairo_surface_t* target)
        : surface(target),
          width(cairo_image_surface_get_width(target)),
          height(cairo_image_surface_get_height(target)) {
        // Cairo must finish its pending drawing before the memory is touched, and must be told
        // afterwards that it changed, which the destructor does. So no cairo drawing belongs
        // within the lifetime of a Pixels that writes.
        cairo_surface_flush(surface);
        data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    }
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;
    ~Pixels() { cairo_surface_mark_dirty(surface); }

    // Rows of 32-bit pixels have no padding in cairo, so the width serves as the stride.
    std::uint32_t& at(int x, int y) const { return data[y * width + x]; }

    cairo_surface_t* surface;
    int width;
    int height;
    std::uint32_t* data;
};

Canvas::Canvas(Rect bounds, double scale)
    : bounds_(bounds), scale_(scale), context_(newContext(bounds, scale), cairo_destroy) {}

void Canvas::fill(const Path& path, const Paint& paint) {
    trace(path);
    cairo_set_source(context_.get(), paint.pattern_.get());
    cairo_fill(context_.get());
}

void Canvas::fillAll(const Paint& paint) {
    cairo_set_source(context_.get(), paint.pattern_.get());
    cairo_paint(context_.get());
}

// DEST_OUT takes away what is there in proportion to the paint's alpha; its colour does not
// matter. The operator must go back to OVER, which the other methods count on.
void Canvas::erase(const Path& path, const Paint& paint) {
    cairo_set_operator(context_.get(), CAIRO_OPERATOR_DEST_OUT);
    fill(path, paint);
    cairo_set_operator(context_.get(), CAIRO_OPERATOR_OVER);
}

void Canvas::castShadow(const Path& path, const Shadow& shadow) {
    const Path moved = path.moved(shadow.offset);
    blurred(moved.bounds(), shadow.blur, [&](Canvas& layer) { layer.fill(moved, shadow.color); });
}

// Fills a layer with the shadow's colour and cuts the moved shape out of it, so that the colour
// stays around the hole. The clip keeps only what falls inside the path: an offset of 2 downwards
// leaves a band along the upper edge.
void Canvas::innerShadow(const Path& path, const Shadow& shadow) {
    clipped(path, [&](Canvas&) {
        blurred(path.bounds(), shadow.blur, [&](Canvas& layer) {
            layer.fillAll(shadow.color);
            layer.erase(path.moved(shadow.offset), kWhite);
        });
    });
}

// A unit circle is stretched into the ellipse, and the gradient with it. Neither radius may be 0,
// since cairo refuses such a scale and the context then stays in error.
void Canvas::glow(Point center, double radiusX, double radiusY, Color color) {
    constexpr int kSteps = 12;
    std::vector<Stop> stops;
    for (int step = 0; step <= kSteps; ++step) {
        const double at = 1.0 * step / kSteps;
        stops.push_back({at, color.alpha(color.a * ramp(1, 0, at))});
    }
    cairo_save(context_.get());
    cairo_translate(context_.get(), center.x, center.y);
    cairo_scale(context_.get(), radiusX, radiusY);
    fill(Path::circle({}, 1), Paint::radial({}, 1, stops));
    cairo_restore(context_.get());
}

void Canvas::shade(Rect area, const std::function<Color(Point)>& shader) {
    // At scale 1 this gives 6 by 6 samples in a pixel, at scale 2 it gives 3 by 3, and from scale
    // 3 on 2 by 2.
    const int samples = std::max(2, static_cast<int>(std::ceil(kSamplesPerUnit / scale_)));
    const auto shadePixel = [&](Point corner) {
        Channels sum{};
        for (int i = 0; i < samples * samples; ++i) {
            const int row = i / samples;
            // The added halves put samples at the centres of their cells: with 2 in a row, at a
            // quarter and three quarters of the pixel.
            const Point within = Point{i % samples + 0.5, row + 0.5} * (1 / (samples * scale_));
            accumulate(sum, premultiplied(shader(corner + within)),
                       1.0F / static_cast<float>(samples * samples));
        }
        return pack(sum);
    };

    const Canvas target = layer(area);
    {
        // The enclosing block ends this before `layOn`, so that the layer is marked as changed by
        // the time cairo reads it.
        const Pixels image = target.pixels();
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                image.at(x, y) =
                    shadePixel(target.bounds_.at(0, 0) + Point{x / scale_, y / scale_});
            }
        }
    }
    layOn(target);
}

void Canvas::clipped(const Path& path, const Painter& painter) {
    cairo_save(context_.get());
    trace(path);
    cairo_clip(context_.get());
    painter(*this);
    cairo_restore(context_.get());
}

// The painter's drawing is caught in a group, which then goes onto the canvas in proportion to the
// mask's alpha.
void Canvas::masked(const Paint& mask, const Painter& painter) {
    cairo_push_group(context_.get());
    painter(*this);
    cairo_pop_group_to_source(context_.get());
    cairo_mask(context_.get(), mask.pattern_.get());
}

void Canvas::blurred(Rect area, double blur, const Painter& painter) {
    // The negative inset widens the layer by the reach of the blur. For a blur of 2 at scale 2
    // that is 6 units, or 12 pixels, and the deviation of 4 pixels reaches just as far.
    Canvas target = layer(area.inset(-kBlurReach * blur));
    painter(target);
    if (blur > 0) target.blur(blur * scale_);
    layOn(target);
}

// ATOP colours what is already drawn and leaves the alpha as it was, so empty parts stay empty.
void Canvas::wash(const Paint& paint) {
    cairo_set_operator(context_.get(), CAIRO_OPERATOR_ATOP);
    fillAll(paint);
    cairo_set_operator(context_.get(), CAIRO_OPERATOR_OVER);
}

// Replaces pixels one for one, without blending or scaling, so both canvases need the same scale.
// The margin repeats the picture's edge: 10 pixels placed at 20 with 2 extra fill columns 18 to
// 31, where 18 and 19 copy the first column, 30 and 31 the last. What falls outside this canvas is
// cut off.
void Canvas::paste(const Canvas& picture, Point place, double margin) {
    const Pixels from = picture.pixels();
    const Pixels to = pixels();
    const int left = static_cast<int>(std::lround((place.x - bounds_.x) * scale_));
    const int top = static_cast<int>(std::lround((place.y - bounds_.y) * scale_));
    const int extra = static_cast<int>(std::lround(margin * scale_));
    for (int y = std::max(top - extra, 0); y < std::min(top + from.height + extra, to.height);
         ++y) {
        const int row = std::clamp(y - top, 0, from.height - 1);
        const int end = std::min(left + from.width + extra, to.width);
        for (int x = std::max(left - extra, 0); x < end; ++x) {
            to.at(x, y) = from.at(std::clamp(x - left, 0, from.width - 1), row);
        }
    }
}

// A quarter turn clockwise: in an image 10 pixels high, the top-left pixel moves to column 9 of
// the top row. The result starts at the origin, whatever the bounds were.
Canvas Canvas::turned() const {
    Canvas result({0, 0, bounds_.height, bounds_.width}, scale_);
    const Pixels from = pixels();
    const Pixels to = result.pixels();
    for (int y = 0; y < from.height; ++y) {
        for (int x = 0; x < from.width; ++x) {
            to.at(from.height - 1 - y, x) = from.at(x, y);
        }
    }
    return result;
}

void Canvas::save(const std::string& file, bool opaque) const {
    const Pixels image = pixels();
    // The view shares the pixels instead of copying them. As RGB24 it ignores the alpha byte, and
    // because the colours are premultiplied, translucent parts look as if they lay on black.
    cairo_surface_t* view = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.data),
        opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, image.width, image.height,
        cairo_image_surface_get_stride(image.surface));
    // A cairo context keeps its first error and ignores later calls, so this one test covers the
    // drawing done before.
    cairo_status_t status = cairo_status(context_.get());
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png(view, file.c_str());
    cairo_surface_destroy(view);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(file + ": " + cairo_status_to_string(status));
    }
}

Canvas::Pixels Canvas::pixels() const {
    return Pixels(cairo_get_target(context_.get()));
}

// Rounds the area outwards to whole pixels of this canvas, so that `layOn` need not resample. At
// scale 2 with the origin at 0, an area from 1.3 to 4.2 covers pixels 1 to 10, which is 0.5 to 5
// in units.
Canvas Canvas::layer(Rect area) const {
    // One spare pixel all round keeps a shape's soft edge on the layer.
    const double left = std::floor((area.x - bounds_.x) * scale_) - 1;
    const double top = std::floor((area.y - bounds_.y) * scale_) - 1;
    const double right = std::ceil((area.right() - bounds_.x) * scale_) + 1;
    const double bottom = std::ceil((area.bottom() - bounds_.y) * scale_) + 1;
    return {{bounds_.x + left / scale_, bounds_.y + top / scale_, (right - left) / scale_,
             (bottom - top) / scale_},
            scale_};
}

void Canvas::layOn(const Canvas& layer) {
    cairo_save(context_.get());
    // The offsets below are whole pixels, so the scale must not apply to them; std::round removes
    // the error left by dividing by the scale in `layer`. A clip stays in force, which
    // `innerShadow` relies on.
    cairo_identity_matrix(context_.get());
    cairo_set_source_surface(context_.get(), cairo_get_target(layer.context_.get()),
                             std::round((layer.bounds_.x - bounds_.x) * scale_),
                             std::round((layer.bounds_.y - bounds_.y) * scale_));
    cairo_paint(context_.get());
    cairo_restore(context_.get());
}

void Canvas::trace(const Path& path) {
    for (const Line& outline : path.outlines()) {
        // Without a current point the first cairo_line_to only moves there, so an outline is not
        // joined to the one before it.
        cairo_new_sub_path(context_.get());
        for (const Point point : outline) {
            cairo_line_to(context_.get(), point.x, point.y);
        }
        cairo_close_path(context_.get());
    }
}

// Each pass blurs along rows and transposes, so the second one takes height and width swapped,
// blurs the former columns and returns the image upright.
void Canvas::blur(double deviation) {
    const Pixels image = pixels();
    const std::vector<float> weights = gaussianWeights(deviation);
    std::vector<Channels> work(static_cast<size_t>(image.width) * image.height);
    std::transform(image.data, image.data + work.size(), work.begin(), unpack);
    work = blurRows(work, image.width, image.height, weights);
    work = blurRows(work, image.height, image.width, weights);
    std::transform(work.begin(), work.end(), image.data, pack);
}

}  // namespace kw::art
