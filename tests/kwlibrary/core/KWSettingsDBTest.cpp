/*
 * Stores settings in the player's database and reads them back across relaunches. Configured names
 * come with defaults that apply until a value is saved, and names outside the configuration are
 * refused. Values come back as text, whatever type was saved.
 */
#include "kwlibrary/core/KWDB.h"
#include "kwlibrary/core/KWSettingsDB.h"
#include "platform/storage/ObjectStore.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

class KWSettingsDBTest : public LibraryTest {
protected:
    KWSettingsDBTest() {
        setConfig(KWSettingsDBConfig{.configKWSettings = {{"volume", 5}, {"it's", "x"}}});
    }

    static KWSettingsDB& store() { return KWSettingsDB::shared(); }
};

TEST_F(KWSettingsDBTest, DefaultsFillOnlyWhatWasNeverStored) {
    // Both this value and the key "it's" hold a quote, so either would break a statement built by
    // pasting text together.
    constexpr std::string_view kHostile = "'; DROP TABLE settings; --";
    EXPECT_EQ(store().load("volume"), "5");
    store().save("volume", 7);
    store().save("it's", kHostile);
    host.send(SystemEventType::ApplicationExit);
    // The exit event ends access to the store, and even a saved value reads as empty until the
    // relaunch.
    EXPECT_EQ(store().load("volume"), std::nullopt);

    relaunch();
    EXPECT_EQ(store().load("volume"), "7");
    EXPECT_EQ(store().load("it's"), kHostile);
}

TEST_F(KWSettingsDBTest, AnUnknownNameIsNeverCreated) {
    constexpr std::string_view kMessage =
        "ERROR: [KWSettings DB] Key: pitch not found. Verify config file.";
    store().save("pitch", 1);
    EXPECT_EQ(host.timesPrinted(kMessage), 0);
    EXPECT_EQ(store().load("pitch"), std::nullopt);
    EXPECT_EQ(host.timesPrinted(kMessage), 1);

    // Without debug, saving an unknown name is silent and only loading it prints; with debug the
    // save reports it too.
    config.configKW.debug = true;
    relaunch();
    store().save("pitch", 1);
    EXPECT_EQ(host.timesPrinted(kMessage), 2);
}

TEST_F(KWSettingsDBTest, APreparedDatabaseReplacesThePlayers) {
    store().save("volume", 7);
    host.writeDocument("prepared.db", host.readDocument(KWDB::fileName).value());
    // The prepared copy was taken at 7, so reading 7 later proves that the 9 was replaced.
    store().save("volume", 9);

    relaunch();
    EXPECT_EQ(KWDB::copyDefaultDB(Directory::Documents, "prepared.db"), CopyResult::Copied);
    EXPECT_EQ(store().load("volume"), "7");
}

TEST_F(KWSettingsDBTest, TablesAndFlagsAreStoredAsText) {
    // The result is unused: the call is made for its effect, ahead of the lookups by type name.
    KWDB::shared();
    const AttributeType& table = attributeTypes().named("serializable");
    EXPECT_EQ(table.fromStored(table.toStored(Value::record({{"coins", 3}})))["coins"], 3);
    EXPECT_TRUE(table.fromStored("{torn").isNothing());

    const AttributeType& flag = attributeTypes().named("bool");
    EXPECT_EQ(flag.toStored(true), "true");
    EXPECT_EQ(flag.fromStored("TRUE"), true);
    // Case is ignored but spaces are not trimmed, so the trailing blank makes this false.
    EXPECT_EQ(flag.fromStored("true "), false);
}

}  // namespace
}  // namespace kw::test
