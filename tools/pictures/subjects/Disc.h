#pragma once

#include <string>

#include "kit/Atlas.h"
#include "subjects/Glyphs.h"
#include "subjects/Ring.h"

/// The discs that the game is played with.
namespace kw::art {

struct Suit {
    const char* name;
    Color body;
    Color ink;    ///< Of the numeral and the emblems.
    Color light;  ///< Of the glow around a finished pole.
    Path (*emblem)();
};

// Each suit has an emblem of its own and is about eleven steps of CIELAB lightness from the next,
// from black at 18 to white at 98. Between red and blue the lettering turns from pale to dark,
// which draws the two discs together as a whole, so that step is wider.
constexpr Suit kBlackSuit{"black", rgb(0x282b37), rgb(0xe9e8f6), rgb(0x8388c0), glyph::moon};
constexpr Suit kBrownSuit{"brown", rgb(0x653922), rgb(0xffe9cf), rgb(0xf0a05a), glyph::square};
constexpr Suit kPurpleSuit{"purple", rgb(0x833fba), rgb(0xfbefff), rgb(0xcf7cf5), glyph::diamond};
constexpr Suit kRedSuit{"red", rgb(0xeb3333), rgb(0xfff6ee), rgb(0xff7d78), glyph::heart};
constexpr Suit kBlueSuit{"blue", rgb(0x4ba5f4), rgb(0x143470), rgb(0x62b0ff), glyph::drop};
constexpr Suit kGreenSuit{"green", rgb(0x74d264), rgb(0x14502e), rgb(0x6fdf78), glyph::triangle};
constexpr Suit kYellowSuit{"yellow", rgb(0xffd943), rgb(0x74440e), rgb(0xffcf3a), glyph::star};
constexpr Suit kWhiteSuit{"white", rgb(0xfcfbf8), rgb(0x4a5078), rgb(0x62e3da), glyph::pearl};

constexpr Suit kSuits[] = {kRedSuit,    kBlueSuit,  kGreenSuit, kYellowSuit,
                           kPurpleSuit, kBlackSuit, kBrownSuit, kWhiteSuit};

constexpr int kLargestNumber = 7;
/// Units from one disc of a stack to the next.
constexpr double kDiscStep = 16;

struct Disc {
    Suit suit;
    int number;  ///< Its size, from 1.

    /// Its shape around `center`, at `scale` times the size it has on the board.
    Ring ring(Point center, double scale = 1) const;

    std::string frontFrame() const;
    std::string backFrame() const;
    std::string reflectionFrame() const;
    std::string highlightFrame() const;
    /// The size of its front and back frames.
    Size frameSize() const;
    /// The size of its reflection and highlight frames, which need room to blur.
    Size softFrameSize() const;

    /// Whether the rules of the game allow it.
    bool mayLieOn(const Disc& below) const;
};

/// Draws a whole disc with its numeral, its emblems and the shade it throws on the one beneath.
void paintDisc(Canvas& canvas, const Disc& disc, Point center, double scale = 1);

/// Draws plain rings of these colours on a short pole, the first at the bottom and `width` wide.
void paintStack(Canvas& canvas, Point foot, double width, const std::vector<Color>& colors);

/// Of the poles.
constexpr Color kBrass = rgb(0xe2bd8c);

}  // namespace kw::art
