/*
 * Checks that objects with typed attributes survive being stored, closed and loaded again, even
 * with quotes in the names of classes and in values.
 */
#include "platform/base/Json.h"
#include "platform/storage/ObjectStore.h"
#include "support/platform/EngineTest.h"

namespace kw::test {
namespace {

using ObjectStoreTest = EngineTest;

TEST_F(ObjectStoreTest, KeepsTypedObjectsWhateverTheyAreCalled) {
    // Lets a list live in a text column: encoded on the way in, decoded on the way out.
    attributeTypes().define(
        "json", {.toStored = [](const Value& value) { return json::encode(value); },
                 .fromStored = [](const Value& text) { return *json::decode(text.toString()); }});
    const StoredClass pets{"my \"pets\"", {{"name"}, {"order", "number"}, {"toys", "json"}}};
    const Value rex = Value::record({{"name", "O'Rex"}, {"toys", Value::list({"ball"})}});
    {
        ObjectStore store("pets.db");
        store.createTable(pets);
        store.create(pets, rex);
        store.create(pets, Value::record({{"name", "O'Rex"}, {"order", 9}}));
        // create() has tied rex to its row, so save() can update it. The "Stray" below was never
        // created and is refused.
        rex.set("order", 4);
        store.save(pets, rex);
    }

    ObjectStore store("pets.db");
    // The table exists by now, and its rows must survive this.
    store.createTable(pets);
    EXPECT_TRUE(deepEqual(store.findFirst(pets, "name", "O'Rex"), rex));
    EXPECT_TRUE(store.findFirst(pets, "name", "' OR ''='").isNothing());
    // Matches the 9 but not rex, whose order is 4.
    EXPECT_EQ(store.findWhere(pets, "\"order\" > ?", {5}).size(), 1);

    EXPECT_THROW(store.save(pets, Value::record({{"name", "Stray"}})), Error);
    EXPECT_THROW(store.findFirst(pets, "colour", "red"), Error);
    store.close();
    EXPECT_THROW(store.create(pets, rex), Error);
}

}  // namespace
}  // namespace kw::test
