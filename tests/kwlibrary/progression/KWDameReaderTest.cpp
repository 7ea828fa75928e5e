#include "kwlibrary/progression/KWDameReader.h"
#include "platform/base/Json.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using DameReaderTest = LibraryTest;

constexpr const char* kCave = R"({
  "layers": [{"items": [{"linkId": 2}, {"linkId": 1, "kind": "lever"}, {}]},
             {},
             {"items": [{"linkId": 2}]}],
  "links": [{"from": 1, "to": 2}, {"from": 1, "to": 1}, {"from": 1, "to": 9},
            {"from": 1, "to": 2}]})";

TEST_F(DameReaderTest, JoinsItemsAcrossLayersAfreshAtEveryReading) {
    modules().defineValue("maps.Cave", [] { return json::decode(kCave).value(); });
    KWDameReader::readFile("maps.Cave");
    EXPECT_EQ(host.timesPrinted("cannot link 1 to 9"), 1);

    const auto map = KWDameReader::readFile("maps.Cave");
    const DameMap::Item& replaced = map->layers.at(0).items.at(0);
    const DameMap::Item& lever = map->layers.at(0).items.at(1);
    const DameMap::Item& door = map->layers.at(2).items.at(0);
    EXPECT_EQ(lever.fields["kind"], Value("lever"));
    EXPECT_THAT(lever.linksTo, ElementsAre(&door, &lever, &door));
    EXPECT_THAT(lever.linksFrom, ElementsAre(&lever));
    EXPECT_THAT(door.linksFrom, ElementsAre(&lever, &lever));
    EXPECT_THAT(replaced.linksFrom, IsEmpty());

    EXPECT_THROW(KWDameReader::readFile("maps.Missing"), Error);
}

}  // namespace
}  // namespace kw::test
