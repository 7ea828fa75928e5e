/*
 * Checks reading, writing, replacing and setting aside files within the engine's directories,
 * including what is left behind when a step fails. The host's fileFault hook is called with each
 * step and returns an errno value to make it fail, or 0 to let it pass. Writing calls return an
 * optional error, so EXPECT_FALSE on them means success.
 */
#include <cerrno>
#include <chrono>
#include <future>
#include <thread>
#include <utility>

#include "platform/base/Error.h"
#include "platform/storage/Files.h"
#include "support/platform/EngineTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using FilesTest = EngineTest;

constexpr auto kDocuments = Directory::Documents;

TEST_F(FilesTest, WritesAppendsListsAndRemoves) {
    const std::string bytes(40'000, '\0');
    EXPECT_FALSE(files().makeFolder("a/b/inner", kDocuments));
    // Longer than the next write, which must therefore cut the file and not just write over its
    // beginning.
    EXPECT_FALSE(files().write("a/b/z", kDocuments, bytes + "longer"));
    EXPECT_FALSE(files().write("a/b/z", kDocuments, bytes));
    EXPECT_FALSE(files().append("a/b/z", kDocuments, "!"));
    // Appending nothing still creates the file, and dots at the end of a name are no step to a
    // parent folder.
    EXPECT_FALSE(files().append("a/b/y..", kDocuments, ""));

    EXPECT_EQ(files().read("a/b/z", kDocuments).bytes, bytes + "!");
    // Sorted by name, and without the folder "inner".
    EXPECT_THAT(files().list("a/b", kDocuments), ElementsAre("y..", "z"));
    EXPECT_FALSE(files().exists("a/b", kDocuments));
    EXPECT_FALSE(files().exists("a/b/z", Directory::Temporary));
    EXPECT_FALSE(files().remove("a/b/z", kDocuments));
    EXPECT_FALSE(files().exists("a/b/z", kDocuments));
}

TEST_F(FilesTest, AFailureAtAnyStepOfAReplacementLeavesTheOldFileAlone) {
    host.writeDocument("save", "old");
    for (const FileStep failing :
         {FileStep::Open, FileStep::Write, FileStep::Close, FileStep::Rename}) {
        // Failing each step in turn shows that the new bytes go to another file first and only the
        // rename touches "save".
        host.fileFault = [=](FileStep step, auto&) { return step == failing ? ENOSPC : 0; };
        const auto error = files().replace("save", kDocuments, "new");
        ASSERT_TRUE(error);
        EXPECT_EQ(error->step, failing);
        EXPECT_EQ(host.readDocument("save"), "old");
        // The unfinished file must be gone as well.
        EXPECT_THAT(files().list("", kDocuments), ElementsAre("save"));
    }
    host.fileFault = {};
    EXPECT_FALSE(files().replace("save", kDocuments, "new"));
    EXPECT_EQ(host.readDocument("save"), "new");
}

TEST_F(FilesTest, TheWriteGuardIsFreeOnlyOnceAWriteUnderWayIsWhole) {
    const struct {
        const char* what;
        std::optional<FileError> (*write)();
        const char* after;
    } writes[] = {
        {"a write", [] { return files().write("save", kDocuments, "new"); }, "new"},
        {"an append", [] { return files().append("save", kDocuments, "new"); }, "oldnew"},
        {"a replacement", [] { return files().replace("save", kDocuments, "new"); }, "new"},
    };
    for (const auto& [what, write, after] : writes) {
        SCOPED_TRACE(what);
        host.writeDocument("save", "old");
        // The steps that a replacement is made of take their time, and the guard is taken
        // while the first is under way.
        std::promise<void> hasBegun;
        host.fileFault = [&, isFirst = true](FileStep step, auto&) mutable {
            // A promise can be set only once, and a second write step would throw without the
            // exchange.
            if (step == FileStep::Write && std::exchange(isFirst, false)) hasBegun.set_value();
            if (step == FileStep::Write || step == FileStep::Rename) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            return 0;
        };
        std::thread writer(write);
        // Without this wait the guard could be taken before the writer has begun, and the old
        // bytes would be found.
        hasBegun.get_future().wait();
        {
            // Blocks until the write under way is complete, so the slow steps cannot be seen half
            // done. The inner scope gives the guard back before the thread is joined.
            const auto hold = files().writeGuard()->hold();
            EXPECT_EQ(host.readDocument("save"), after);
            EXPECT_THAT(files().list("", kDocuments), ElementsAre("save"));
        }
        writer.join();
    }
}

TEST_F(FilesTest, TellsAMissingFileFromAnUnreadableOne) {
    EXPECT_TRUE(files().read("save", kDocuments).error.value().isNotFound());
    host.writeDocument("save", "data");
    // The file exists, so this error must not look like a missing one; a caller could otherwise
    // take damaged storage for a first start.
    host.fileFault = [](FileStep step, auto&) { return step == FileStep::Read ? EIO : 0; };
    const FileContents contents = files().read("save", kDocuments);
    EXPECT_FALSE(contents.bytes);
    EXPECT_FALSE(contents.error.value().isNotFound());
}

TEST_F(FilesTest, SettingAsideNeverOverwritesEarlierDamage) {
    for (const char* bytes : {"first", "second"}) {
        host.writeDocument("save", bytes);
        EXPECT_FALSE(files().setAside("save", kDocuments));
    }
    EXPECT_EQ(host.readDocument("save-bad"), "first");
    EXPECT_EQ(host.readDocument("save-bad2"), "second");
    EXPECT_FALSE(files().exists("save", kDocuments));
}

TEST_F(FilesTest, NoNameLeadsOutOfItsDirectoryAndResourcesAreReadOnly) {
    host.writeDocument("save", "data");
    // Gives the renames below a real source, so that they fail because of the target's name.
    files().write("own", Directory::Temporary, "");
    // The first three lead to the saved document by relative and absolute paths. The last has a
    // zero byte, where a C function would stop reading and find "own".
    const std::string names[] = {
        "../documents/save", "./../documents/save", host.documentPath("save"), {"own\0x", 5}};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files().read(name, Directory::Temporary).bytes);
        EXPECT_TRUE(files().write(name, Directory::Temporary, "x"));
        EXPECT_TRUE(files().rename("own", name, Directory::Temporary));
        EXPECT_TRUE(files().remove(name, Directory::Temporary));
        EXPECT_THROW(files().path(name, Directory::Temporary), Error);
    }

    // Makes "save" a resource too, so the refusals below come from the directory and not from a
    // missing file.
    host.resourcePath = host.documentPath("");
    restart();
    EXPECT_TRUE(files().write("save", Directory::Resource, "x"));
    EXPECT_TRUE(files().remove("save", Directory::Resource));
    // Also shows that none of the writes through the names above got through.
    EXPECT_EQ(files().read("save", Directory::Resource).bytes, "data");
}

}  // namespace
}  // namespace kw::test
