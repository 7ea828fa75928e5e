/*
 * Tests how image sheets are loaded, shared and measured, and how frames are picked from them.
 * Most cases use one sheet from the library's assets with its descriptor, while a hand-made
 * descriptor stands for a trimmed frame. Lookups that find nothing give null, whereas missing
 * inputs throw, and the tests keep these two outcomes apart. Box positions are compared with a
 * small tolerance for rounding.
 */
#include "kwlibrary/core/KWImageSheets.h"
#include "kwlibrary/core/KWScreenDimensions.h"
#include "platform/scene/Stage.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::FieldsAre;
using ::testing::ThrowsMessage;

constexpr const char* kImage = "kwlibrary/KWAssets/KWContentLoading/KWContentLoading-sheet.png";
constexpr const char* kInfo = "kwlibrary.KWAssets.KWContentLoading.KWContentLoading-sheet";

auto isBox(double xMin, double yMin, double xMax, double yMax) {
    constexpr double kRounding = 1e-9;
    // Matches the fields by position, so the order has to be that of the bounds: both minimums
    // first, then both maximums.
    return FieldsAre(DoubleNear(xMin, kRounding), DoubleNear(yMin, kRounding),
                     DoubleNear(xMax, kRounding), DoubleNear(yMax, kRounding));
}

class KWImageSheetsTest : public LibraryTest {
protected:
    // The frame is 40 by 30 in the sheet but stands for a picture of 38 by 38. Having four
    // different roles for the numbers lets the tests tell trimmed from untrimmed sizes.
    const SheetInfo trimmed = {
        .sheet = {.frames = {{.width = 40, .height = 30, .sourceWidth = 38, .sourceHeight = 38}}},
        .frameIndex = {{"leaf", 1}}};
};

TEST_F(KWImageSheetsTest, FindsFramesByNameOrNumberInADescriptorFile) {
    const Atlas atlas = newImageSheet(kImage, kInfo);
    EXPECT_EQ(atlas.sheetInfo->getSheet().sheetContentHeight, 110);
    EXPECT_EQ(imageFromImageSheet(atlas.imageSheet, kInfo, "loading3")->frameNumber(), 3);
    EXPECT_EQ(imageFromImageSheet(atlas, 4)->width(), 86);
    // Frames count from 1 and the sheet has four, so 0 and 5 lie just outside the range. An absent
    // frame is an ordinary answer and prints nothing.
    for (const FrameId missing : {FrameId("loading5"), FrameId(0), FrameId(5)}) {
        EXPECT_EQ(imageFromImageSheet(atlas, missing), nullptr);
    }
    // Counts from 6 down to 0 in steps of 2, trying 6, 4, 2 and 0. Names without a frame are left
    // out, so 4 and 2 remain.
    EXPECT_THAT(frameIndexesFromImageSheetByFormat(*atlas.sheetInfo, "loading%d", 6, 0, -2),
                ElementsAre(4, 2));
    EXPECT_THAT(host.consoleLines, ::testing::IsEmpty());
}

TEST_F(KWImageSheetsTest, OnePathGivesOneSheetWhileSomethingHoldsIt) {
    auto image = imageFromImageSheet(newImageSheet(kImage, kInfo), 1);
    // While the image holds the sheet, the path alone decides: the same sheet comes back even
    // though another descriptor is given.
    EXPECT_EQ(newImageSheet(kImage, &trimmed).imageSheet, image->sheet());
    // Releases the last holder, so the next call builds a new sheet, this time with the single
    // frame of the new descriptor.
    image.reset();
    EXPECT_EQ(newImageSheet(kImage, &trimmed).imageSheet->frameCount(), 1);
}

TEST_F(KWImageSheetsTest, SaysWhatIsMissing) {
    EXPECT_THAT([] { newImageSheet(kImage, "assets.Nowhere-sheet"); },
                ThrowsMessage<Error>(EndsWith("newImageSheet - sheetInfo could not be created")));
    EXPECT_THAT([] { newImageSheet("nowhere.png", kInfo); },
                ThrowsMessage<Error>(EndsWith("newImageSheet - imageSheet could not be created")));
    EXPECT_THAT([] { imageFromImageSheet(nullptr, kInfo, 1); },
                ThrowsMessage<Error>(EndsWith("imageFromImageSheet - missing input ")));
}

TEST_F(KWImageSheetsTest, RefusesADamagedDescriptor) {
    // Resources are now read from the documents folder, which the test can write to.
    host.resourcePath = host.documentPath("");
    relaunch();
    // An empty file, valid JSON of the wrong shape, and a width given as a string: each must be
    // refused with a message, not read in part.
    for (const char* text : {"", "[1]", R"({"frames":[{"name":"a","x":0,"y":0,"width":"4"}]})"}) {
        host.writeDocument("Torn-sheet.json", text);
        EXPECT_EQ(scaledImageSheet("Torn-sheet"), nullptr) << text;
    }
    EXPECT_EQ(host.timesPrinted("'Torn-sheet.json' is not an atlas descriptor"), 3);
}

TEST_F(KWImageSheetsTest, ATrimmedFrameIsMeasuredAsItsUntrimmedPicture) {
    const Atlas atlas = newImageSheet(kImage, &trimmed);
    EXPECT_EQ(imageFromImageSheetSize(&trimmed, "leaf"), (Size{38, 38}));
    // The last argument asks for the size in the sheet, 40, where the default gives the picture's
    // 38.
    EXPECT_EQ(imageFromImageSheet(atlas.imageSheet, &trimmed, "leaf", true)->width(), 40);

    Group parent;
    parent.setPosition(4, 8);
    parent.setScale(2);
    const auto image = parent.insert(imageFromImageSheet(atlas, "leaf"));
    image->setAnchor(0, 0);
    image->setPosition(3, 6);
    EXPECT_EQ(image->trimWidth(), 40);
    // The corner follows the parent's offset and scale, 4 + 2 * 3 = 10 and 8 + 2 * 6 = 20, and the
    // box reaches 38 units on from there.
    EXPECT_THAT(image->contentBounds(), isBox(10, 20, 48, 58));
    image->rotation = 90;
    // A quarter turn about the top left corner swings the box to the left, from 10 - 38 = -28 to
    // 10, with the same vertical extent.
    EXPECT_THAT(image->contentBounds(), isBox(-28, 20, 10, 58));

    // Changes only the trimmed height. The untrimmed height stays at 38, and the warning tells the
    // caller so.
    image->setHeight(5);
    EXPECT_EQ(image->height(), 38);
    EXPECT_EQ(image->trimHeight(), 5);
    EXPECT_THAT(host.consoleLines, ElementsAre("WARNING: Setting height on a trimmed image."));
}

TEST_F(KWImageSheetsTest, BackgroundsCoverTheScreen) {
    // The smaller ratio wins: 320 / 640 is 0.5 and 480 / 480 is 1.
    EXPECT_EQ(fitProportion(320, 480, 640, 480), 0.5);
    const auto frame = bgImageFromImageSheet(newImageSheet(kImage, kInfo).imageSheet, kInfo, 1);
    EXPECT_NEAR(frame->contentHeight(), screenHeight(), 1e-9);
    EXPECT_GT(frame->contentWidth(), screenWidth());

    // The box measures 568 by 426 and is centred on (240, 160), so it overlaps a screen of 480 by
    // 320 on all sides.
    EXPECT_THAT(bgImageFromImageName(kImage)->contentBounds(), isBox(-44, -53, 524, 373));
}

TEST_F(KWImageSheetsTest, ASpriteRemovesItselfAtItsFirstLoop) {
    const auto sprite = stage().root().insert(
        newSprite(newImageSheet(kImage, kInfo).imageSheet, {{.frames = {1, 2}, .time = 200}}));
    int events = 0;
    addSelfRemoveToSprite(*sprite, [&] { ++events; });
    sprite->play();
    // One loop takes 200 ms. At 150 the sprite is still there, though the callback has already
    // heard from it; at 250 the loop has come round and the sprite is gone.
    host.advance(150);
    EXPECT_FALSE(sprite->isRemoved());
    EXPECT_GT(events, 0);
    host.advance(100);
    EXPECT_TRUE(sprite->isRemoved());
}

}  // namespace
}  // namespace kw::test
