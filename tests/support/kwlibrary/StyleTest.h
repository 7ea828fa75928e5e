#pragma once

#include <functional>
#include <string>

#include "kwlibrary/ui/Styles.h"
#include "platform/scene/Stage.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {

/// A library test with a resource directory of its own, which holds a tiny white atlas.
///
/// Its frames: "up" and "down" of 80 x 40, "tile" of 30 x 10, "small" of 10 x 10, "tall" of
/// 10 x 20, and "trimmed", 20 x 20 out of a picture of 40 x 30.
class StyleTest : public LibraryTest {
protected:
    StyleTest();

    /// Adds a white picture file to the resources.
    void writeResourcePicture(const std::string& name, int width, int height) const;
    int frameNumber(const std::string& name) const;
    /// The name of the atlas frame that a node shows.
    std::string frameOf(const Node& image) const;

    template <class T>
    static Ref<T> show(Ref<T> node) {
        return stage().root().insert(std::move(node));
    }

    const StyleAtlas atlas = {"atlas.png", "atlas-sheet"};
};

/// The text of the error that `call` throws, or "no failure".
std::string failureOf(const std::function<void()>& call);

::testing::Matcher<Bounds> isBox(double xMin, double yMin, double xMax, double yMax);

}  // namespace kw::test
