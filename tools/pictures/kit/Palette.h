#pragma once

#include "kit/Color.h"

/// The colours that more than one subject shares.
namespace kw::art {

/// Shadows are violet, never black.
constexpr Color kShadow = rgb(0x3b3566);
constexpr Color kSunlight = rgb(0xfffaec);
constexpr Color kIndigo = rgb(0x4b50a4);

/// `color` where more light falls on it, from 0 (no more) to 1 (pure sunlight).
constexpr Color lit(Color color, double amount) {
    return mix(color, kSunlight.alpha(color.a), amount);
}

/// `color` turned away from the light, from 0 (not at all) to 1 (deep shade). It grows richer and
/// cooler as it darkens, as a glaze does, instead of turning grey.
constexpr Color shaded(Color color, double amount) {
    const Color richer = mix(color, multiply(color, color.alpha(1)), 0.35);
    return mix(color, multiply(richer, rgb(0x9488b4)), amount);
}

/// The colours of one family of controls.
struct Tone {
    Color top;     ///< The face, where the light falls.
    Color bottom;  ///< The face, lower down.
    Color lip;     ///< The side that shows beneath the face.
    Color ink;     ///< A glyph on the face.
};

// Pale tones carry dark labels.
constexpr Tone kIvory{rgb(0xfffefb), rgb(0xf3edec), rgb(0xc5bdd3), rgb(0x5b5f94)};
constexpr Tone kMist{rgb(0xf3f3f7), rgb(0xdfe0ea), rgb(0xa9abc2), rgb(0x8b8ea8)};
constexpr Tone kHoney{rgb(0xffeba8), rgb(0xffd56e), rgb(0xdf9f3c), rgb(0x8a5220)};
constexpr Tone kMint{rgb(0xd6f5c0), rgb(0xa6e39c), rgb(0x58ae72), rgb(0x1c7440)};
constexpr Tone kSky{rgb(0xcdeefd), rgb(0x96d3f5), rgb(0x559cd2), rgb(0x27468c)};

// Deep tones carry white labels.
constexpr Tone kTeal{rgb(0x4cbcb6), rgb(0x2e9c9f), rgb(0x217680), kWhite};
constexpr Tone kCoral{rgb(0xf88878), rgb(0xe75f5f), rgb(0xb4414f), kWhite};
constexpr Tone kOcean{rgb(0x5088d8), rgb(0x7cb8ee), rgb(0x3f66b0), kWhite};
constexpr Tone kMeadow{rgb(0x2f9b80), rgb(0x74ca94), rgb(0x287a68), kWhite};
constexpr Tone kAmber{rgb(0xd47b24), rgb(0xf8c04e), rgb(0xb0622a), kWhite};
constexpr Tone kDusk{rgb(0x585488), rgb(0x464272), rgb(0x322f58), kWhite};

}  // namespace kw::art
