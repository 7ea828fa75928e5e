/*
 * Keeps a library runtime up for each test, first built by the constructor, and repeats the test's
 * definitions after the library's own at every relaunch.
 */
#include "support/kwlibrary/LibraryTest.h"

#include "kwlibrary/KWLibrary.h"

namespace kw::test {

LibraryTest::LibraryTest()
    : config{.KWRequireConfig = {{"widget", "kwlibrary.widgetLibrary.widget"}}} {
    relaunch();
}

void LibraryTest::relaunch() {
    runtime_.emplace(host, standardDisplay());
    watchErrors();
    // The function reads config when it is called, so a test can still change the member before
    // the module loads.
    modules().defineValue(KWConfig::kModulePath, [this] { return config; });
    defineLibraryModules();
    for (const auto& definitions : definitions_) {
        definitions();
    }
}

void LibraryTest::define(std::function<void()> definitions) {
    definitions();
    definitions_.push_back(std::move(definitions));
}

}  // namespace kw::test
