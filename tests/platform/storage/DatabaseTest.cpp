/*
 * Checks statements run against a real SQLite file: values bound as parameters come back as they
 * went in, and failures are reported in the result's error and not thrown. Each test starts with a
 * table t, made by the fixture over its own connection.
 */
#include "platform/storage/Database.h"
#include "support/platform/EngineTest.h"

namespace kw::test {
namespace {

using ::testing::HasSubstr;

class DatabaseTest : public EngineTest {
protected:
    // The value column has no type, so SQLite keeps each value as it was bound, while the TEXT
    // name turns numbers into text.
    DatabaseTest() { database.execute("CREATE TABLE t (name TEXT PRIMARY KEY, value)"); }

    Database database{"data.db"};
};

TEST_F(DatabaseTest, BoundValuesComeBackUnchangedThroughAnotherConnection) {
    // The explicit length keeps the zero byte in the string, the large number needs more than 32
    // bits, and {} stands for NULL.
    const Value values[] = {
        "'); DROP TABLE t; --", std::string("a\0b", 3), "", 1781524800123, 0.5, {}};
    Database other("data.db");
    int name = 0;
    for (const Value& value : values) {
        const auto inserted = database.execute("INSERT INTO t VALUES (?, ?)", {++name, value});
        EXPECT_EQ(inserted.changes, 1);
        EXPECT_EQ(inserted.lastInsertId, name);

        // A comment after the semicolon does not count as a second statement.
        const auto found = other.execute("SELECT * FROM t WHERE name = ?; -- one row", {name});
        EXPECT_EQ(found.firstRow()["name"], Value(std::to_string(name)));
        EXPECT_EQ(found.firstRow()["value"], value);
    }
    // SQLite's own counter would still hold the 1 of the last insert.
    EXPECT_EQ(database.execute("SELECT * FROM t").changes, 0);
}

TEST_F(DatabaseTest, AFailedStatementSaysWhyAndChangesNothing) {
    database.execute("INSERT INTO t VALUES ('a', 1)");
    const std::tuple<const char*, std::vector<Value>, const char*> cases[] = {
        {"SELEKT 1", {}, "syntax error"},
        {"INSERT INTO t VALUES ('b', 2), ('a', 3)", {}, "UNIQUE"},
        {"DELETE FROM t; DROP TABLE t", {}, "one statement"},
        {"DELETE FROM t; nonsense", {}, "one statement"},
        {"", {}, "one statement"},
        {"UPDATE t SET value = ?", {}, "takes 1 parameters"},
        {"UPDATE t SET value = ?", {Value::record()}, "cannot bind a table"},
    };
    for (const auto& [sql, parameters, reason] : cases) {
        EXPECT_THAT(database.execute(sql, parameters).error.value_or(""), HasSubstr(reason)) << sql;
    }
    const auto rows = database.execute("SELECT value FROM t").rows;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["value"], Value(1));
}

TEST_F(DatabaseTest, AClosedMissingOrDamagedDatabaseFailsEveryStatement) {
    host.writeDocument("junk.db", std::string(4096, 'x'));
    database.close();
    EXPECT_TRUE(database.execute("SELECT 1").error);
    // Opening does not throw, so the failure shows in the first statement.
    EXPECT_TRUE(Database("absent.db", Directory::Resource).execute("SELECT 1").error);
    EXPECT_TRUE(Database("junk.db").execute("CREATE TABLE t (a)").error);
}

TEST_F(DatabaseTest, AQuotedNameCannotBreakOut) {
    // The quote inside would end the name early unless it is doubled.
    const std::string name = "x\" (a); DROP TABLE t; --";
    EXPECT_FALSE(database.execute("CREATE TABLE " + Database::quoteName(name) + " (a)").error);
    EXPECT_EQ(database.execute("SELECT 1 FROM sqlite_master WHERE name = ?", {name}).rows.size(),
              1u);
}

}  // namespace
}  // namespace kw::test
