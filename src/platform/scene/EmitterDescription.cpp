/*
 * Turns a parsed JSON value into an `EmitterDescription`. The parser starts from the struct's
 * defaults and looks up each member by its key. Small converters give an empty optional for a form
 * they do not accept, and `take` then leaves the default in place. Numbers are passed on as they
 * stand, without range checks.
 */
#include "platform/scene/EmitterDescription.h"

namespace kw {

namespace {

using Range = EmitterDescription::Range;

/// A number, or a list of two.
std::optional<Range> rangeOf(const Value& value) {
    // One number makes a range without width: 5 gives {5, 5}.
    if (const auto number = value.number()) return Range{*number, *number};
    const auto from = value[1].number();
    const auto to = value[2].number();
    // Both ends are needed, or the whole default stays. Their order is kept, so [9, 3] runs from 9
    // to 3.
    return from && to ? std::optional(Range{*from, *to}) : std::nullopt;
}

/// A list of three or four.
std::optional<Color> colorOf(const Value& value) {
    const auto r = value[1].number();
    const auto g = value[2].number();
    const auto b = value[3].number();
    if (!r || !g || !b) return std::nullopt;
    return Color{*r, *g, *b, value[4].number().value_or(1)};
}

std::optional<BlendMode> blendModeOf(const Value& value) {
    const auto name = value.text();
    if (name == "add") return BlendMode::Add;
    if (name == "multiply") return BlendMode::Multiply;
    if (name == "screen") return BlendMode::Screen;
    // Every other name ends here, "normal" included, and the member stays at its default,
    // `Normal`.
    return std::nullopt;
}

template <class T>
void take(T& member, const std::optional<T>& given) {
    if (given) member = *given;
}

}  // namespace

EmitterDescription parseEmitterDescription(const Value& data) {
    EmitterDescription d;
    take(d.configName, data["configName"].text());
    take(d.textureFileName, data["textureFileName"].text());
    take(d.blendMode, blendModeOf(data["blendMode"]));

    take(d.emissionRate, data["emissionRate"].number());
    take(d.maxParticles, data["maxParticles"].integer());
    // Assigned rather than taken, because absence has a meaning of its own here. `endSize` and
    // `endColor` below work the same way.
    d.duration = data["duration"].number();
    take(d.lifeTime, rangeOf(data["lifeTime"]));

    take(d.x, rangeOf(data["x"]));
    take(d.y, rangeOf(data["y"]));
    take(d.direction, rangeOf(data["direction"]));
    take(d.speed, rangeOf(data["speed"]));
    take(d.gravity.x, data["gravity"][1].number());
    take(d.gravity.y, data["gravity"][2].number());
    take(d.outwardAcceleration, rangeOf(data["outwardAcceleration"]));
    take(d.clockwiseAcceleration, rangeOf(data["clockwiseAcceleration"]));

    take(d.startSize, rangeOf(data["startSize"]));
    d.endSize = rangeOf(data["endSize"]);
    take(d.rotation, rangeOf(data["rotation"]));
    take(d.spin, rangeOf(data["spin"]));
    take(d.startColor, colorOf(data["startColor"]));
    d.endColor = colorOf(data["endColor"]);
    return d;
}

}  // namespace kw
