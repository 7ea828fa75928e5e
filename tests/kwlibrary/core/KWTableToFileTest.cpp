#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <thread>
#include <utility>

#include "kwlibrary/core/ErrorHits.h"
#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWTableToFile.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::string_view kFile = "save.json";
constexpr std::string_view kOld = R"({"stars":1})";
constexpr std::string_view kNew = R"({"stars":2})";

struct HitRecorder : Module, ErrorHitSender {
    void sendErrorHit(std::string_view description) override { hits.emplace_back(description); }

    std::vector<std::string> hits;
};

class KWTableToFileTest : public LibraryTest {
protected:
    KWTableToFileTest() {
        modules().define(kAnalyticsModulePath, [this] { return analytics_; });
    }

    // Empties the recorder as it reads it, so each check sees only the hits since the last one.
    std::vector<std::string> takeHits() { return std::exchange(analytics_->hits, {}); }
    static bool saveNew() { return KWTableToFile::write(Value::record({{"stars", 2}}), kFile); }

    void failAlways(FileStep failing, std::string_view name) {
        host.fileFault = [=](FileStep step, const std::string& path) {
            return step == failing && path.ends_with(name) ? EIO : 0;
        };
    }

    static Value readWithDefault() {
        return KWTableToFile::read(kFile, Directory::Documents,
                                   {{.fileName = "shipped", .directory = Directory::Documents}});
    }

private:
    Ref<HitRecorder> analytics_ = make<HitRecorder>();
};

TEST_F(KWTableToFileTest, AMissingFileIsSilentAndADamagedOneIsReported) {
    EXPECT_TRUE(KWTableToFile::read(kFile).isNothing());
    EXPECT_THAT(takeHits(), IsEmpty());

    // The last two are valid JSON but hold no table, and they are reported just like torn text.
    for (const char* damaged : {"", "{\"stars\":", "false", "null"}) {
        host.writeDocument(kFile, damaged);
        EXPECT_TRUE(KWTableToFile::read(kFile).isNothing());
        EXPECT_THAT(takeHits(), ElementsAre("KWTableToFile: File 'save.json' is not a JSON file."));
    }
}

TEST_F(KWTableToFileTest, AWriteReplacesAStaleTemporaryFileAndSparesTheDiskTheSecondTime) {
    // The stale text is longer than the new content, so any part of it left in place would spoil
    // the result.
    host.writeDocument("save.json-new", std::string(100, 'x'));
    EXPECT_TRUE(saveNew());
    EXPECT_EQ(host.readDocument(kFile), kNew);
    EXPECT_EQ(host.readDocument("save.json-new"), std::nullopt);

    // Any write to the temporary file would now fail. The save succeeds because the content equals
    // what was saved before and no writing is needed.
    failAlways(FileStep::Write, "-new");
    EXPECT_TRUE(saveNew());
    EXPECT_THROW(KWTableToFile::write({}, kFile), Error);
}

TEST_F(KWTableToFileTest, WhicheverOperationFailsTheFileIsWhollyOldOrWhollyNew) {
    for (const bool isLasting : {false, true}) {
        int operations = 0;
        // Each pass fails one operation later than the last. The count is taken afresh, as retries
        // change it, and the loop ends after a pass in which the fault lay beyond the last
        // operation. A lasting fault also fails everything after it, like a full disk.
        for (int failing = 1; failing <= operations + 1; ++failing) {
            host.writeDocument(kFile, kOld);
            operations = 0;
            host.fileFault = [&](FileStep, const std::string&) {
                // What a crash at this moment would leave behind.
                EXPECT_EQ(host.readDocument(kFile), kOld);
                ++operations;
                return operations == failing || (isLasting && operations > failing) ? ENOSPC : 0;
            };
            const bool isSaved = saveNew();
            EXPECT_EQ(host.readDocument(kFile), isSaved ? kNew : kOld) << failing;
        }
        // Guards against an empty proof: the last, undisturbed pass must have gone through at
        // least seven operations.
        EXPECT_GE(operations, 7);
    }
}

TEST_F(KWTableToFileTest, TheWriteGuardIsFreeOnlyOnceTheFileIsReplaced) {
    host.writeDocument(kFile, kOld);
    // Writing beside the file, reading it back and renaming take their time, and the guard is
    // asked for while the first is under way.
    std::promise<void> hasBegun;
    host.fileFault = [&, isFirst = true](FileStep step, const std::string&) mutable {
        // A promise can be fulfilled once only, and a second set_value would throw, hence the
        // flag.
        if (step == FileStep::Write && std::exchange(isFirst, false)) hasBegun.set_value();
        if (step == FileStep::Write || step == FileStep::Read || step == FileStep::Rename) {
            // The delays widen the window in which a guard released too early would let the old
            // content be seen.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return 0;
    };
    std::thread writer(saveNew);
    // By now the writer is inside its first write, so the hold below has to wait for it.
    hasBegun.get_future().wait();
    {
        const auto hold = files().writeGuard()->hold();
        EXPECT_EQ(host.readDocument(kFile), kNew);
        EXPECT_THAT(files().list("", Directory::Documents), ElementsAre(kFile));
    }
    // The hold ends with the block above, so the writer cannot be kept waiting for it while this
    // thread waits here.
    writer.join();
}

TEST_F(KWTableToFileTest, ReportsEachFailedAttempt) {
    const struct {
        FileStep step;
        const char* text;
        std::size_t attempts;
    } cases[] = {
        {FileStep::Open, "Failed to open 'save.json-new' as 'w'", 3},
        {FileStep::Write, "Failed to write to file 'save.json-new'", 3},
        {FileStep::Close, "Failed to close file 'save.json-new' after write", 3},
        {FileStep::Read, "Failed to read 'save.json-new'", 3},
        {FileStep::Rename, "Failed to rename 'save.json-new'", 1},
    };
    // Everything up to reading the file back is tried three times, with one hit for each try; the
    // rename is tried once.
    for (const auto& [step, text, attempts] : cases) {
        failAlways(step, "-new");
        EXPECT_FALSE(saveNew()) << text;
        const auto hit = concat("KWTableToFile: ", text, ". Code 5, Reason: ", std::strerror(EIO));
        EXPECT_EQ(takeHits(), std::vector(attempts, hit));
    }
}

TEST_F(KWTableToFileTest, TheDefaultIsCopiedOnlyIfItDecodesAndNothingIsLost) {
    host.writeDocument("shipped", "{");
    EXPECT_TRUE(readWithDefault().isNothing());
    EXPECT_THAT(takeHits(),
                ElementsAre("KWTableToFile: Default file 'shipped' is not a JSON file."));
    EXPECT_EQ(host.readDocument(kFile), std::nullopt);

    host.writeDocument("shipped", kNew);
    EXPECT_EQ(readWithDefault()["stars"], 2);
    EXPECT_EQ(host.readDocument(kFile), kNew);

    // Torn content is moved to "-bad" before the default takes its place.
    host.writeDocument(kFile, "torn");
    readWithDefault();
    EXPECT_EQ(host.readDocument(kFile), kNew);
    EXPECT_EQ(host.readDocument("save.json-bad"), "torn");

    host.writeDocument(kFile, kOld);
    // A file that cannot be read may still be good, unlike a torn one. The default's value is
    // returned, but the file is left as it is.
    failAlways(FileStep::Read, kFile);
    EXPECT_EQ(readWithDefault()["stars"], 2);
    EXPECT_EQ(host.readDocument(kFile), kOld);
}

TEST_F(KWTableToFileTest, DamagedPlayerDataIsSetAsideAndNeverOverAnEarlierOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\"stars\"", "save.json-bad"}, {"[1,2]", "save.json-bad2"}, {"7", "save.json-bad3"}};
    for (const auto& [damaged, aside] : cases) {
        host.writeDocument(kFile, damaged);
        EXPECT_TRUE(deepEqual(KWTableToFile::loadPlayerData(kFile), Value::record()));
        EXPECT_TRUE(saveNew());
    }
    for (const auto& [damaged, aside] : cases) {
        EXPECT_EQ(host.readDocument(aside), damaged);
    }

    host.writeDocument(kFile, "[1,2]");
    EXPECT_EQ(KWTableToFile::loadPlayerData(kFile, KWTableToFile::isList).length(), 2);
}

TEST_F(KWTableToFileTest, PlayerDataThatCannotBeReadOrMovedIsNeverSavedOver) {
    constexpr std::string_view kStandIn = "save.json-meanwhile";
    const std::pair<FileStep, std::string_view> cases[] = {
        {FileStep::Rename, "torn"}, {FileStep::Open, kOld}, {FileStep::Read, kOld}};
    for (const auto& [step, text] : cases) {
        host.removeDocument(kStandIn);
        host.writeDocument(kFile, text);
        failAlways(step, kFile);
        EXPECT_THAT(KWTableToFile::loadPlayerData(kFile).entries(), IsEmpty());

        host.fileFault = nullptr;
        EXPECT_TRUE(saveNew());
        EXPECT_EQ(host.readDocument(kFile), text);
        EXPECT_EQ(host.readDocument(kStandIn), kNew);
    }

    int timesTold = 0;
    defineServiceConfig(
        [&] { return KWTableToFileConfig{.onSavesRefused = [&] { ++timesTold; }}; });
    const auto loadUnreadable = [&](std::string_view fileName) {
        host.fileFault = [](FileStep step, const std::string&) { return step == FileStep::Read; };
        KWTableToFile::loadPlayerData(fileName);
        host.fileFault = nullptr;
        takeHits();
    };
    loadUnreadable(kFile);
    EXPECT_FALSE(saveNew()) << "Neither file has been seen";
    EXPECT_FALSE(saveNew());
    const std::string refused =
        "KWTableToFile: Failed to save 'save.json': neither it nor its stand-in can be read.";
    EXPECT_THAT(takeHits(), ElementsAre(refused, refused));
    for (const char* other : {"other.json", "other.json-meanwhile"})
        host.writeDocument(other, kOld);
    loadUnreadable("other.json");
    EXPECT_FALSE(KWTableToFile::write(Value::record(), "other.json"));
    EXPECT_EQ(timesTold, 1) << "The player hears of it once a run";
    EXPECT_EQ(host.readDocument(kFile), kOld);
    EXPECT_EQ(host.readDocument(kStandIn), kNew);

    EXPECT_EQ(KWTableToFile::loadPlayerData(kFile)["stars"], 1);
    EXPECT_TRUE(saveNew());
    EXPECT_EQ(host.readDocument(kStandIn), std::nullopt);
}

}  // namespace
}  // namespace kw::test
