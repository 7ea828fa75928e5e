/*
 * Collects named frames, finds each a place in a sheet of fixed size, and gives the sheet's image
 * and its JSON descriptor. `pack` must come before `draw` and `describe`, which read each place
 * with value() and so throw where a frame has none. Packing is trial and error: `arrange` places
 * copies of the frames on a fresh Floor, and the first arrangement in which all of them fit is
 * kept.
 */
#include "kit/Atlas.h"

#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "kit/Random.h"

namespace kw::art {
namespace {

/// Units between two frames. Each fills its half with its own edge, so that filtering, even of a
/// strip stretched across the screen, never picks up anything else.
constexpr int kGutter = 2;

/// Free room in a sheet, handed out first-fit from the top or from the left.
class Floor {
public:
    Floor(Size size, bool byColumns) : size_(size), byColumns_(byColumns) {}

    // Tries each pairing of a known left edge with a known top edge. The sets are sorted, so by
    // rows the highest free place wins, and the leftmost among equals; by columns it is the other
    // way round.
    std::optional<Position> find(Size size) const {
        for (const int major : byColumns_ ? lefts_ : tops_) {
            for (const int minor : byColumns_ ? tops_ : lefts_) {
                const Position place = byColumns_ ? Position{major, minor} : Position{minor, major};
                if (isFree(place, size)) return place;
            }
        }
        return std::nullopt;
    }

    // The end includes the gutter, and its two coordinates become new candidates: a 10 by 10 frame
    // at (0, 0) ends at (12, 12), so later frames may start at x = 12 or y = 12.
    void take(Position place, Size size) {
        const Position end{place.x + size.width + kGutter, place.y + size.height + kGutter};
        taken_.push_back({place, end});
        lefts_.insert(end.x);
        tops_.insert(end.y);
    }

private:
    struct Plot {
        Position start;
        Position end;
    };

    // The sheet's own edge needs no gutter, so the first test leaves it out. In the second, each
    // side of the comparison carries its own gutter, which keeps the distance whichever of the two
    // frames comes first.
    bool isFree(Position place, Size size) const {
        if (place.x + size.width > size_.width || place.y + size.height > size_.height)
            return false;
        return std::none_of(taken_.begin(), taken_.end(), [&](const Plot& plot) {
            return place.x < plot.end.x && plot.start.x < place.x + size.width + kGutter &&
                   place.y < plot.end.y && plot.start.y < place.y + size.height + kGutter;
        });
    }

    Size size_;
    bool byColumns_;
    std::vector<Plot> taken_;
    std::set<int> lefts_{0};
    std::set<int> tops_{0};
};

/// The frames with their places, if they all fit. Large ones are placed first, and `random` decides
/// how much height counts against width, and shuffles those that are alike.
std::optional<std::vector<Frame>> arrange(std::vector<Frame> frames, Floor floor, Random* random) {
    // At 0 the height alone decides the order, at 1 the width alone.
    const double widthWeight = random ? random->between(0, 1) : 0;
    std::multimap<double, Frame*, std::greater<>> waiting;
    for (Frame& frame : frames) {
        // Given places are taken in this first loop, before any other frame looks for room, so the
        // search goes around them.
        if (frame.place) {
            floor.take(*frame.place, frame.size);
            continue;
        }
        const double bulk = std::lerp(frame.size.height, frame.size.width, widthWeight);
        // The random factor swaps only frames of similar bulk: 100 and 120 may change places, but
        // 100 and 140 cannot, as 100 grows to 130 at most. The pointers hold because `frames` is
        // not resized.
        waiting.emplace(bulk * (random ? random->between(1, 1.3) : 1), &frame);
    }
    for (const auto& [bulk, frame] : waiting) {
        frame->place = floor.find(frame->size);
        if (!frame->place) return std::nullopt;
        floor.take(*frame->place, frame->size);
    }
    return frames;
}

Rect toRect(Position corner, Size size) {
    return {1.0 * corner.x, 1.0 * corner.y, 1.0 * size.width, 1.0 * size.height};
}

}  // namespace

// Inserts before the first name that is not smaller, which keeps `frames_` sorted; a frame of the
// same name would stand at just that spot, so one comparison finds it.
void Atlas::add(Frame frame) {
    const auto next = std::find_if(frames_.begin(), frames_.end(),
                                   [&](const Frame& other) { return other.name >= frame.name; });
    if (next != frames_.end() && next->name == frame.name) {
        throw std::logic_error("two frames are named " + frame.name);
    }
    frames_.insert(next, std::move(frame));
}

void Atlas::add(const std::string& name, Size size, Painter paint) {
    add({.name = name, .size = size, .paint = std::move(paint)});
}

void Atlas::addButton(const std::string& name, Size size, const ButtonPainter& paint) {
    // The painter is captured by copy, since it runs in `draw`, when the caller's reference may be
    // gone.
    add(name + "_notpressed", size, [paint](Canvas& canvas) { paint(canvas, Look::Released); });
    add(name + "_pressed", size, [paint](Canvas& canvas) { paint(canvas, Look::Pressed); });
}

void Atlas::trimAll() {
    for (Frame& frame : frames_) {
        if (!frame.trim) frame.trim = Trim{.source = frame.size};
    }
}

void Atlas::pack() {
    // Tallest first, row by row, is the tidiest. The fullest sheets take some trial and error.
    constexpr int kAttempts = 500;
    Random random(1);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const Floor floor(size_, attempt % 2 == 1);
        // `arrange` works on a copy of `frames_`, so a failed attempt leaves no places behind.
        // Without frames the first attempt succeeds, so front() below has a frame to name.
        if (auto arranged = arrange(frames_, floor, attempt == 0 ? nullptr : &random)) {
            frames_ = std::move(*arranged);
            return;
        }
    }
    throw std::runtime_error("the frames do not fit the sheet that holds " + frames_.front().name);
}

Canvas Atlas::draw(int scale) const {
    Canvas sheet(toRect({}, size_), scale);
    for (const Frame& frame : frames_) {
        Canvas picture(toRect(frame.trim ? frame.trim->offset : Position{}, frame.size), scale);
        frame.paint(picture);
        sheet.paste(picture, toRect(frame.place.value(), frame.size).at(0, 0), kGutter / 2.0);
    }
    return sheet;
}

std::string Atlas::describe(int scale) const {
    std::ostringstream json;
    // Units are multiplied by the scale, so the numbers fit the image that `draw` gives at the
    // same scale: x = 12 becomes 24 at scale 2.
    const auto field = [&](const char* key, int units) {
        json << ", \"" << key << "\": " << units * scale;
    };

    json << "{\n  \"sheetContentWidth\": " << size_.width * scale
         << ",\n  \"sheetContentHeight\": " << size_.height * scale << ",\n  \"frames\": [\n";
    for (const Frame& frame : frames_) {
        json << "    {\"name\": \"" << frame.name << '"';
        field("x", frame.place.value().x);
        field("y", frame.place.value().y);
        field("width", frame.size.width);
        field("height", frame.size.height);
        if (frame.trim) {
            field("sourceX", frame.trim->offset.x);
            field("sourceY", frame.trim->offset.y);
            field("sourceWidth", frame.trim->source.width);
            field("sourceHeight", frame.trim->source.height);
        }
        json << (&frame == &frames_.back() ? "}\n" : "},\n");
    }
    json << "  ]\n}\n";
    return json.str();
}

}  // namespace kw::art
