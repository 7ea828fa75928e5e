/*
 * Checks the shipped picture atlases as data: their layout, the sizes of their variants, and
 * whether their colours can be told apart and read. Each atlas is a stem to which a variant suffix
 * and then .json or .png are added; the JSON lists the frames and the PNG holds the pixels. Box
 * turns a frame into pixel bounds, DiscPicture measures a disc inside them, and the free functions
 * turn colours into lightness or contrast. Most tests read the files directly; one goes through
 * ImageSheet to see which variant the engine picks.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/base/Format.h"
#include "platform/base/Json.h"
#include "platform/render/Pixels.h"
#include "platform/scene/Image.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/storage/Files.h"
#include "support/platform/EngineTest.h"

namespace kw::test {
namespace {

constexpr const char* kGame = "assets/ContentGame/Game-sheet";
constexpr const char* kGameOver = "assets/ContentGameOver/GameOver-sheet";
constexpr const char* kGeneral = "assets/General/General-sheet";
constexpr const char* kHome = "assets/ContentHome/ContentHome-sheet";
constexpr const char* kLevels = "assets/ContentLevelSelection/ContentLevelSelection-sheet";
constexpr const char* kPacks = "assets/ContentPackSelection/ContentPackSelection-sheet";
constexpr const char* kSettings = "assets/ContentSettings/ContentSettings-sheet";
constexpr const char* kShop = "assets/ContentShop/ContentShop-sheet";
constexpr const char* kTiles = "assets/Tiles/Tiles-sheet";

// One sheet and what its descriptor must hold. isTrimmed says whether its frames carry the source
// fields; a sheet has them on all of its frames or on none.
struct Atlas {
    const char* stem;
    int frameCount;
    bool isTrimmed = false;
};

// A frame added to or removed from a sheet has to be counted here too. The game sheet comes to 168
// + 46 = 214, its first product starting with the 8 suits and 7 numbers used for discs below.
constexpr Atlas kAtlases[] = {
    {kGame, 8 * 7 * 3 + 7 + 24 + 5 + 10},
    {kGameOver, 9},
    {kGeneral, 14},
    {kHome, 39, true},
    {kLevels, 13},
    {kPacks, 9},
    {kSettings, 6},
    {kShop, 8},
    {kTiles, 18},
    {"assets/ContentOffer/ContentOffer-sheet", 6},
    {"assets/ContentTutorial/ContentTutorial-sheet", 2, true},
    {"assets/ContentTutorial/Tutorial-sheet", 16},
    {"assets/ContentVideoAd/VideoAd-sheet", 12},
    {"assets/General/Librarian-sheet", 8},
    {"assets/General/Stock-sheet", 42},
    {"assets/VideoAd/VideoAd-sheet", 6},
    {"kwlibrary/KWAssets/KWContentFeedback/KWContentFeedback-sheet", 7},
    {"kwlibrary/KWAssets/KWContentLoading/KWContentLoading-sheet", 4},
};

struct Variant {
    const char* suffix;
    int scale;
};

// The suffix goes between stem and extension, and every measure of the base sheet is multiplied by
// the scale.
constexpr Variant kVariants[] = {{"", 1}, {"-ipad", 2}, {"-ipadhd", 4}};

/// A frame's rectangle in its image.
struct Box {
    // right and bottom are one past the last pixel, so loops run with <. A field that is not a
    // whole number makes value() throw.
    explicit Box(const Value& frame)
        : left(frame["x"].integer().value()),
          top(frame["y"].integer().value()),
          right(left + frame["width"].integer().value()),
          bottom(top + frame["height"].integer().value()) {}

    /// Whether fewer than `gap` pixels lie between the two.
    bool isWithin(int gap, const Box& other) const {
        // They must be close on both axes at once. With a gap of 2, a box ending at 10 is too near
        // one starting at 11 (11 < 12), but one starting at 12 passes.
        return left < other.right + gap && other.left < right + gap && top < other.bottom + gap &&
               other.top < bottom + gap;
    }

    // Keep this order: members are initialised as declared, and right and bottom are computed from
    // left and top.
    int left, top, right, bottom;
};

// One pixel above the threshold is enough; faint traces at or below it count as blank.
bool showsAnything(const Pixels& image, const Box& box) {
    constexpr int kPlainlyVisible = 64;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            if (image.at(x, y).a > kPlainlyVisible) return true;
        }
    }
    return false;
}

/// The share of light that an sRGB colour gives off, from 0 for black to 1 for white.
double luminance(Rgba pixel) {
    const auto linear = [](double byte) {
        const double encoded = byte / 255;
        // Dark values follow a straight line and the rest a curve: byte 10 gives 0.039 and takes
        // the line, byte 11 gives 0.043 and takes the curve.
        return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
    };
    // The three weights add up to 1, so white comes out as 1.
    return 0.2126 * linear(pixel.r) + 0.7152 * linear(pixel.g) + 0.0722 * linear(pixel.b);
}

/// The CIELAB lightness L* of an sRGB colour under D65, from 0 for black to 100 for white.
double lightness(Rgba pixel) {
    const double share = luminance(pixel);
    // The two formulas meet at the threshold, where both give 8, so lightness has no jump there.
    return share > 216.0 / 24389 ? 116 * std::cbrt(share) - 16 : share * 24389 / 27;
}

// Takes its own copy because nth_element reorders it. The list must not be empty, or the end would
// be dereferenced. With an even count it returns the upper of the two middle values: the third
// smallest of four.
double median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double contrast(Rgba one, Rgba other) {
    const double ratio = (luminance(one) + 0.05) / (luminance(other) + 0.05);
    // Taking the larger of the ratio and its inverse makes the order of the colours irrelevant;
    // black and white give 1.05 / 0.05 = 21 either way.
    return std::max(ratio, 1 / ratio);
}

/// Darkest first, as the docs order them.
constexpr const char* kSuits[] = {"black", "brown", "purple", "red",
                                  "blue",  "green", "yellow", "white"};
// Also the length of the table of bare strips in faceLightness(); frame names count from 0, so
// disc 7 is piece_06.
constexpr int kLargestNumber = 7;

/// The front half of a disc, as a frame of the game atlas drawn `scale` pixels to the unit.
struct DiscPicture {
    // A reference, so the decoded image has to outlive the picture.
    const Pixels& pixels;
    Box box;
    int scale;

    /// Units to the right of the middle of the frame, where the pole stands.
    double unitsAcross(int x) const { return (x + 0.5 - (box.left + box.right) / 2.0) / scale; }

    /// The lightness of its face: the median over the bare glaze that the front of its rim shows
    /// between the numeral and the emblem on either side, in a band from the middle of the frame
    /// to 5 units below it, clear of the highlight above. Each size keeps its bare strips this
    /// many units either side of the middle.
    double faceLightness(int number) const {
        struct Strip {
            double from, to;
        };
        constexpr Strip kBareRim[kLargestNumber] = {{2.2, 3.8}, {4.2, 4.5}, {4.2, 5.3}, {4.2, 5.8},
                                                    {4.2, 6.8}, {4.2, 7.8}, {4.2, 8.8}};
        // number runs from 1 to kLargestNumber; anything else reads outside the table.
        const auto [from, to] = kBareRim[number - 1];
        std::vector<double> face;
        for (int y = box.top + 16 * scale; y < box.top + 21 * scale; ++y) {
            for (int x = box.left; x < box.right; ++x) {
                const double across = std::abs(unitsAcross(x));
                // Both ends are inclusive for a reason: at scale 1, in a frame of even width,
                // pixel centres lie at 0.5, 1.5 and so on, so the strip from 4.2 to 4.5 catches
                // 4.5 alone. Leaving it out would hand median() an empty list.
                if (across >= from && across <= to) face.push_back(lightness(pixels.at(x, y)));
            }
        }
        return median(face);
    }

    /// The lightness of all of it that is opaque, numeral, emblems and gleam included: the grey
    /// that a small disc reads as from a distance.
    double overallLightness() const {
        std::vector<double> opaque;
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) {
                // Partly transparent edge pixels are left out, since what shows there depends on
                // the background as well.
                if (pixels.at(x, y).a == 255) opaque.push_back(lightness(pixels.at(x, y)));
            }
        }
        return median(opaque);
    }
};

class AtlasFilesTest : public EngineTest {
protected:
    // Takes a stem with its suffix already added. A file that cannot be read or decoded throws
    // here instead of failing later on an empty value.
    static Value descriptor(const std::string& stem) {
        const auto text = files().read(stem + ".json", Directory::Resource).bytes;
        return json::decode(text.value()).value();
    }

    static Pixels image(const std::string& stem) {
        return readPicture(files().path(stem + ".png", Directory::Resource)).value();
    }

    /// 0 when the atlas has no such frame.
    static int frameNumber(const Value& descriptor, const std::string& name) {
        const std::vector<Value> frames = descriptor["frames"].items();
        const auto found = std::find_if(frames.begin(), frames.end(),
                                        [&](const Value& frame) { return frame["name"] == name; });
        // Frames are numbered from 1, in the order of the file, which leaves 0 free to mean none
        // and lets the result index the frames list directly.
        return found == frames.end() ? 0 : static_cast<int>(found - frames.begin()) + 1;
    }

    static Value frame(const std::string& stem, const std::string& name) {
        const Value sheet = descriptor(stem);
        return sheet["frames"][frameNumber(sheet, name)];
    }
};

TEST_F(AtlasFilesTest, TheEdgesOfBoxesAreOpaqueSoThatCornersMayOverlapThem) {
    const Pixels sheet = image(kTiles);
    for (const std::string metal : {"boxgold", "boxsilver"}) {
        for (const char* side : {"_border_top", "_border_left", "_border_right", "_border_bot"}) {
            const Box box(frame(kTiles, metal + side));
            // Counted over the whole frame and compared once, so a bad strip gives one failure
            // with its total instead of one for each pixel.
            int translucent = 0;
            for (int y = box.top; y < box.bottom; ++y) {
                for (int x = box.left; x < box.right; ++x) {
                    translucent += sheet.at(x, y).a < 255;
                }
            }
            EXPECT_EQ(translucent, 0) << metal << side;
        }
    }
}

TEST_F(AtlasFilesTest, FramesAreInNameOrderInsideTheSheetAndApart) {
    constexpr int kGutter = 2;
    for (const Atlas& atlas : kAtlases) {
        SCOPED_TRACE(atlas.stem);
        const Value sheet = descriptor(atlas.stem);
        EXPECT_EQ(sheet["frames"].length(), atlas.frameCount);

        std::string previousName;
        std::vector<Box> boxes;
        for (const Value& frame : sheet["frames"].items()) {
            const std::string name = frame["name"].text().value();
            // exchange() hands back the previous name while storing this one. The comparison is
            // strict, so a repeated name fails as well as one out of order; the first name is
            // compared with an empty string.
            EXPECT_LT(std::exchange(previousName, name), name);
            for (const char* field : {"sourceX", "sourceY", "sourceWidth", "sourceHeight"}) {
                EXPECT_EQ(frame[field].integer().has_value(), atlas.isTrimmed) << name;
            }

            const Box box(frame);
            EXPECT_GE(std::min(box.left, box.top), 0) << name;
            EXPECT_LE(box.right, sheet["sheetContentWidth"].integer()) << name;
            EXPECT_LE(box.bottom, sheet["sheetContentHeight"].integer()) << name;
            // Compares with the earlier frames alone. The test is symmetric, so by the end each
            // pair has been looked at once.
            EXPECT_TRUE(std::none_of(boxes.begin(), boxes.end(), [&](const Box& other) {
                return box.isWithin(kGutter, other);
            })) << name;
            boxes.push_back(box);
        }
    }
}

TEST_F(AtlasFilesTest, EveryScaleIsTheBaseLayoutMultipliedAndHasNoBlankFrame) {
    for (const Atlas& atlas : kAtlases) {
        const Value base = descriptor(atlas.stem);
        for (const auto& [suffix, scale] : kVariants) {
            const std::string stem = concat(atlas.stem, suffix);
            SCOPED_TRACE(stem);
            const Value sheet = descriptor(stem);
            const Pixels pixels = image(stem);
            // The image is measured against the base descriptor and the variant's own descriptor
            // against the image, so all three have to agree.
            ASSERT_EQ(pixels.size.width, scale * base["sheetContentWidth"].integer().value());
            ASSERT_EQ(pixels.size.height, scale * base["sheetContentHeight"].integer().value());
            EXPECT_EQ(sheet["sheetContentWidth"].integer(), pixels.size.width);
            EXPECT_EQ(sheet["sheetContentHeight"].integer(), pixels.size.height);

            for (const auto& [number, baseFrame] : base["frames"].entries()) {
                const Value frame = sheet["frames"][number];
                for (const auto& [key, value] : baseFrame.entries()) {
                    // Numbers grow with the scale and anything else, such as the name, must stay
                    // the same: a width of 84 becomes 168 and then 336.
                    const Value expected = value.number() ? Value(*value.number() * scale) : value;
                    ASSERT_EQ(frame[key].toString(), expected.toString()) << key.toString();
                }
                // The descriptor can be right while the picture was not drawn, so the pixels
                // themselves are looked at.
                EXPECT_TRUE(showsAnything(pixels, Box(frame))) << frame["name"].toString();
            }
        }
    }
}

TEST_F(AtlasFilesTest, EachAtlasNumbersAndSizesItsOwnFrames) {
    // The same name sits at different places in different atlases, so a frame number taken from
    // one must not be used with another.
    EXPECT_EQ(frameNumber(descriptor(kGameOver), "star_on"), 8);
    EXPECT_EQ(frameNumber(descriptor(kLevels), "star_on"), 9);
    EXPECT_EQ(frameNumber(descriptor(kPacks), "star_on"), 9);

    // A trimmed frame: 84 by 138 pixels are stored out of a picture of 568 by 384.
    const Value platform = frame(kHome, "platform_pink");
    for (const auto& [field, units] : {std::pair{"width", 84},
                                       {"height", 138},
                                       {"sourceX", 32},
                                       {"sourceY", 110},
                                       {"sourceWidth", 568},
                                       {"sourceHeight", 384}}) {
        EXPECT_EQ(platform[field].integer(), units) << field;
    }
}

TEST_F(AtlasFilesTest, TheContentScaleChoosesTheImage) {
    struct Case {
        int pixelHeight;  ///< Of a display 320 units tall.
        const char* suffix;
    };
    // Heights on both sides of each switch: 480 / 320 is a scale of 1.5 and the first to get
    // -ipad, 1280 / 320 is 4 and the first to get -ipadhd, while 477 and 1277 fall just short.
    for (const auto& [pixelHeight, suffix] :
         {Case{477, ""}, Case{480, "-ipad"}, Case{1277, "-ipad"}, Case{1280, "-ipadhd"}}) {
        host.profile.pixelWidth = 2 * pixelHeight;
        host.profile.pixelHeight = pixelHeight;
        // The profile is changed first, so that the engine comes up with the new display.
        restart();
        const auto sheet = ImageSheet::load(concat(kGeneral, ".png"), {});
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->file(), concat(kGeneral, suffix, ".png"));
    }
}

TEST_F(AtlasFilesTest, EachSuitIsClearlyLighterThanTheOneBeforeOnEveryDiscAndScale) {
    // Apart by 8, two greys can be told from each other at a glance. The whole disc must keep
    // that much; its face keeps more, because pale lettering lifts the dark suits and dark
    // lettering dims the light ones, which brings the whole discs closer than their faces.
    constexpr double kFacesApart = 10;
    constexpr double kWholesApart = 8;
    struct Lightness {
        double face, whole;
    };
    for (const auto& [suffix, scale] : kVariants) {
        const std::string stem = concat(kGame, suffix);
        const Value sheet = descriptor(stem);
        const Pixels pixels = image(stem);
        for (int number = 1; number <= kLargestNumber; ++number) {
            // Emptied for each number, so suits are compared on discs of one size and the darkest
            // has nothing to be held against.
            std::optional<Lightness> darker;
            for (const char* suit : kSuits) {
                // The frame name counts from 0: disc 1 of the first suit is blackpiece_00_front.
                const std::string name = format("%spiece_%.2d_front", suit, number - 1);
                const DiscPicture disc{pixels, Box(sheet["frames"][frameNumber(sheet, name)]),
                                       scale};
                const Lightness measured{disc.faceLightness(number), disc.overallLightness()};
                if (darker) {
                    EXPECT_GE(measured.face - darker->face, kFacesApart) << stem << ": " << name;
                    EXPECT_GE(measured.whole - darker->whole, kWholesApart) << stem << ": " << name;
                }
                // Each suit is held against its neighbour, and the steps add up: over the 7 steps
                // from black to white the faces span at least 70 and the whole discs at least 56.
                darker = measured;
            }
        }
    }
}

TEST_F(AtlasFilesTest, TheSmallestDiscsEmblemsAreNinePixelsTallAtDoubleScale) {
    constexpr int kScale = 2;
    constexpr int kShortest = 9;
    const std::string stem = concat(kGame, "-ipad");
    const Value sheet = descriptor(stem);
    const Pixels pixels = image(stem);
    for (const char* suit : kSuits) {
        const std::string name = format("%spiece_00_front", suit);
        const DiscPicture disc{pixels, Box(sheet["frames"][frameNumber(sheet, name)]), kScale};
        const double face = disc.faceLightness(1);

        // The emblem on the lit side lies left of the numeral, between 13.5 and 22 units down,
        // below the highlight. It reaches as far as its ink shows at three quarters of its
        // strength; the softer edges of its dent do not count.
        std::vector<std::pair<int, double>> away;  // A row, and how far a pixel is from the face.
        // 13.5 units is written as 27 halves to stay in whole pixels: at scale 2 the rows run from
        // 27 to 43 below the top of the frame.
        for (int y = disc.box.top + 27 * kScale / 2; y < disc.box.top + 22 * kScale; ++y) {
            // Columns run left to right and unitsAcross() rises with them, so the loop can stop at
            // the first one 4 units from the middle.
            for (int x = disc.box.left; disc.unitsAcross(x) < -4; ++x) {
                // The outline of the disc blends into the background and would pass for ink.
                if (pixels.at(x, y).a < 255) continue;
                away.emplace_back(y, std::abs(lightness(pixels.at(x, y)) - face));
            }
        }
        // Needs a pass of its own, because the cut-off below depends on the strongest pixel of the
        // whole area.
        double strongest = 0;
        for (const auto& [row, distance] : away) {
            strongest = std::max(strongest, distance);
        }
        // Start the wrong way round so that the first inked row sets both. If no pixel was
        // collected, the height comes out negative and the check fails.
        int top = disc.box.bottom;
        int bottom = disc.box.top;
        for (const auto& [row, distance] : away) {
            // If the strongest ink differs from the face by 40, a pixel counts from a difference
            // of 30 upwards.
            if (distance < 0.75 * strongest) continue;
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
        EXPECT_GE(bottom - top + 1, kShortest) << name;
    }
}

TEST_F(AtlasFilesTest, AStretchedStripHasItsOwnColourOnEitherSide) {
    const Pixels pixels = image(kTiles);
    for (const char* name : {"bg_game", "bg_packSelection"}) {
        const Box box(frame(kTiles, name));
        for (int y = box.top; y < box.bottom; ++y) {
            // Stretching a strip with smooth filtering mixes in the pixels next to it, so the
            // neighbouring column has to repeat the edge. At the border of the sheet there is no
            // neighbour, and the clamp compares the edge with itself.
            ASSERT_EQ(pixels.at(std::max(box.left - 1, 0), y), pixels.at(box.left, y)) << name;
            // right is already the first column outside the frame, hence no + 1 here and a - 1 for
            // the frame's own last column.
            ASSERT_EQ(pixels.at(std::min(box.right, pixels.size.width - 1), y),
                      pixels.at(box.right - 1, y))
                << name;
        }
    }
}

TEST_F(AtlasFilesTest, LabelsStandOutFromTheirFrames) {
    // x and y are counted in base-scale pixels from the frame's top left corner, and color is that
    // of the text drawn over that spot.
    struct Label {
        const char* stem;
        const char* frame;
        int x, y;
        Rgba color;
    };
    constexpr Rgba kWhite{255, 255, 255};
    constexpr Label kLabels[] = {
        {kGame, "bt_solution_pressed", 50, 15, {135, 64, 0}},
        {kGame, "bt_solution_pressed", 120, 15, kWhite},
        {kGame, "plaque", 70, 20, {255, 0, 0}},
        {kGeneral, "header", 200, 18, {115, 115, 115}},
        {kHome, "bt_start_pressed", 110, 83, {29, 37, 110}},
        {kLevels, "bt_stageblue_notpressed", 55, 28, kWhite},
        {kLevels, "bt_stagegreen_notpressed", 55, 28, kWhite},
        {kLevels, "bt_stageyellow_notpressed", 55, 28, kWhite},
        {kPacks, "bt_green_notpressed", 36, 21, {0, 122, 41}},
        {kPacks, "bt_yellow_notpressed", 37, 20, {161, 106, 56}},
        {kPacks, "pack_blue", 54, 97, kWhite},
        {kPacks, "pack_green", 54, 97, kWhite},
        {kPacks, "pack_yellow", 54, 97, kWhite},
        {kPacks, "pack_locked", 54, 190, kWhite},
        {kSettings, "bt_yellowbig_pressed", 77, 36, {102, 60, 21}},
        {kShop, "product_bg", 80, 20, {255, 151, 105}},
    };
    for (const Label& label : kLabels) {
        const Box box(frame(label.stem, label.frame));
        const Rgba ground = image(label.stem).at(box.left + label.x, box.top + label.y);
        // A see-through spot would make the contrast depend on what lies behind the frame.
        EXPECT_EQ(ground.a, 255) << label.frame;
        EXPECT_GE(contrast(ground, label.color), 3) << label.frame;
    }
}

TEST_F(AtlasFilesTest, TheTutorialShowsGameFramesAndUndoesOnlyItsWrongMoves) {
    constexpr double kReplaySeconds = 6;
    const auto data = SkeletonData::read("assets/ContentTutorial/tutorial.json", 0.25);
    const Value game = descriptor(kGame);
    for (const auto& slot : data->skin("default")) {
        for (const auto& [key, attachment] : slot) {
            // The tutorial's pictures are looked up by name in the game atlas, so renaming a frame
            // there breaks the tutorial.
            EXPECT_NE(frameNumber(game, attachment.name), 0) << attachment.name;
        }
    }

    for (const auto& [name, isAllowed] :
         {std::pair{"1_5", true}, {"2_5", true}, {"3_5", true}, {"4_5", false}, {"5_5", false}}) {
        const Animation& animation = data->animation(name);
        // A page's last disc is always one that is carried.
        const std::size_t bone = data->boneIndex(name[0] == '1' ? "disc8" : "disc4");
        const auto xAt = [&](double time) {
            // Starts from a fresh copy of the setup pose, so a reading does not depend on the
            // times read before it.
            Pose pose = data->setupPose;
            animation.apply(pose, time);
            return pose.bones[bone].position.x;
        };
        EXPECT_LT(animation.duration, kReplaySeconds) << name;
        // At 60% the disc must be away from its start, so that a wrong move is seen to happen
        // before it is undone.
        EXPECT_NE(xAt(animation.duration * 0.6), xAt(0)) << name;
        // An allowed move ends somewhere else; a refused one has to end at exactly the x where it
        // began, since the values are compared without tolerance.
        EXPECT_EQ(xAt(animation.duration) != xAt(0), isAllowed) << name;
    }
}

}  // namespace
}  // namespace kw::test
