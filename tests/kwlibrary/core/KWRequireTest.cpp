/*
 * Checks how a requested module name is turned into the path of a defined module, and how often
 * that module's loader runs. Modules are defined with loaders that return their own path, so the
 * value shows which candidate was served. A loaded value is shared between its names, whereas a
 * failed load is not kept.
 */
#include "kwlibrary/core/KWRequire.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

class KWRequireTest : public LibraryTest {
protected:
    /// A module whose value is its own path.
    void defineNamed(const std::string& path) {
        modules().defineValue(path, [this, path] {
            ++runs;
            return path;
        });
    }

    // Counts loader runs of all modules made by defineNamed, which tells a kept value from a
    // second load.
    int runs = 0;
};

TEST_F(KWRequireTest, TriesTheRedirectionTheLegacyFolderTheFullPathAndTheUnversionedPath) {
    for (const char* path : {"kwlibrary.old.Dial-v1", "lib.Dial-v1", "lib.Dial-v2", "lib.Dial",
                             "lib.Knob", "kwlibrary.old.knob-v1", "ui.Lever"}) {
        defineNamed(path);
    }
    modules().redirections = {{"knob", "lib.Knob"}, {"lever", "Lever"}, {"dial", "lib.Dial-v1"}};

    const struct {
        const char* request;
        const char* served;
        std::size_t errorsPrinted;
    } cases[] = {
        {"lib.Dial-v1", "kwlibrary.old.Dial-v1", 0},
        {"lib.Dial-v2", "lib.Dial-v2", 0},
        {"lib.Dial-v3-beta", "lib.Dial", 1},
        {"knob", "lib.Knob", 0},
        {"any.folder.knob", "lib.Knob", 0},
        {"knob-v1", "kwlibrary.old.knob-v1", 0},
        {"ui.lever", "ui.Lever", 0},
        {"dial", "kwlibrary.old.Dial-v1", 0},
    };
    // "dial" passes through two rules: the redirection gives lib.Dial-v1, and the legacy folder
    // then supplies kwlibrary.old.Dial-v1. A target with a folder replaces the requested folder,
    // while "Lever" without one keeps "ui". For lib.Dial-v3-beta only the path without its version
    // exists, and using it prints one line.
    for (const auto& [request, served, errorsPrinted] : cases) {
        host.consoleLines.clear();
        const auto* value = require<std::string>(request);
        ASSERT_NE(value, nullptr) << request;
        EXPECT_EQ(*value, served);
        EXPECT_EQ(host.consoleLines.size(), errorsPrinted) << request;
    }
}

TEST_F(KWRequireTest, RunsAModuleOnceUnderWhateverName) {
    defineNamed("lib.Knob");
    modules().redirections = {{"knob", "lib.Knob"}};
    EXPECT_EQ(require("knob"), require("lib.Knob"));
    EXPECT_EQ(runs, 1);
    // Asking for the wrong type gives null, although the module is loaded.
    EXPECT_EQ(require<KWConfig>("knob"), nullptr);
}

TEST_F(KWRequireTest, AFailureIsPrintedAndTriedAgainAtTheNextRequest) {
    bool isBroken = true;
    modules().defineValue("lib.Fragile", [&] {
        check(!isBroken, "out of order");
        return std::string("mended");
    });
    EXPECT_EQ(require("lib.Fragile"), nullptr);
    EXPECT_EQ(host.timesPrinted("out of order"), 2);
    // The older call throws where require returns null, and it runs the failed loader again.
    EXPECT_THROW(modules().oldRequire("lib.Fragile"), Error);

    isBroken = false;
    EXPECT_EQ(*require<std::string>("lib.Fragile"), "mended");
}

TEST_F(KWRequireTest, ModulesMayNeedEachOther) {
    modules().defineFunctions("lib.Hen", {"lib.Egg"});
    modules().defineFunctions("lib.Egg", {"lib.Hen"});
    EXPECT_NE(require("lib.Hen"), nullptr);
    // A module is listed ahead of those it needs, so Hen precedes Egg although each asks for the
    // other.
    EXPECT_THAT(modules().loadOrder(), ::testing::ElementsAre("KWConfig", "lib.Hen", "lib.Egg"));
}

}  // namespace
}  // namespace kw::test
