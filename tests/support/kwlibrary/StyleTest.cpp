/*
 * Sets up the resources of a style test and offers ways to compare the outcome. The constructor
 * writes a picture and its JSON sheet into a private directory, then relaunches so that the
 * library starts with them. The frame helpers translate between names and numbers through the
 * loaded sheet, which spares tests from relying on the numbering.
 */
#include "support/kwlibrary/StyleTest.h"

#include <fstream>

#include "support/platform/Listening.h"
#include "support/platform/Pictures.h"

namespace kw::test {
namespace {

constexpr int kAtlasSize = 100;
// The rectangles must stay within kAtlasSize: "tall" ends at 90 + 10 = 100, the right edge.
// "trimmed" sits 10 from the left and 5 from the top of its 40 x 30 picture, which leaves 10 empty
// on the right and 5 below.
constexpr const char* kDescriptor = R"({
  "sheetContentWidth": 100, "sheetContentHeight": 100,
  "frames": [
    {"name": "down", "x": 0, "y": 0, "width": 80, "height": 40},
    {"name": "small", "x": 80, "y": 0, "width": 10, "height": 10},
    {"name": "tall", "x": 90, "y": 0, "width": 10, "height": 20},
    {"name": "tile", "x": 0, "y": 80, "width": 30, "height": 10},
    {"name": "trimmed", "x": 80, "y": 40, "width": 20, "height": 20,
     "sourceX": 10, "sourceY": 5, "sourceWidth": 40, "sourceHeight": 30},
    {"name": "up", "x": 0, "y": 40, "width": 80, "height": 40}]})";

}  // namespace

StyleTest::StyleTest() {
    // Must come first: it creates the private directory and points the host's resource path at it,
    // where both writes go.
    prepareForListening(host);
    writeResourcePicture("atlas.png", kAtlasSize, kAtlasSize);
    std::ofstream(host.resourcePath + "/atlas-sheet.json") << kDescriptor;
    relaunch();
}

void StyleTest::writeResourcePicture(const std::string& name, int width, int height) const {
    const PixelSize size = {width, height};
    check(writePng({size, std::vector(size.area(), kWhitePixel)}, host.resourcePath + "/" + name),
          "Cannot write a picture");
}

int StyleTest::frameNumber(const std::string& name) const {
    return scaledImageSheet("atlas-sheet")->getFrameIndex(name).value();
}

// Searches the name table backwards, by number. Gives an empty string when no name has the node's
// number; a node that is not an Image makes the cast throw.
std::string StyleTest::frameOf(const Node& image) const {
    for (const auto& [name, number] : scaledImageSheet("atlas-sheet")->frameIndex) {
        if (number == dynamic_cast<const Image&>(image).frameNumber()) return name;
    }
    return {};
}

// Catches Error alone, so an exception of an unrelated type still reaches the test.
std::string failureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Error& error) {
        return error.what();
    }
    return "no failure";
}

::testing::Matcher<Bounds> isBox(double xMin, double yMin, double xMax, double yMax) {
    // Allows each edge to be 1e-6 off, for rounding in layout sums. The name appears in the
    // failure message.
    const auto edge = [](const char* name, double Bounds::*field, double expected) {
        return ::testing::Field(name, field, ::testing::DoubleNear(expected, 1e-6));
    };
    return ::testing::AllOf(edge("xMin", &Bounds::xMin, xMin), edge("yMin", &Bounds::yMin, yMin),
                            edge("xMax", &Bounds::xMax, xMax), edge("yMax", &Bounds::yMax, yMax));
}

}  // namespace kw::test
