#include "kwlibrary/progression/KWGameLivesManager.h"
#include "support/kwlibrary/EventLog.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;

class LivesTest : public LibraryTest {
protected:
    std::vector<std::string> takeEvents() {
        return log.take([](const LivesEvent& event) {
            return concat(event.phase, event.increased == true ? " up to " : " ", event.lives);
        });
    }

    EventLog<LivesEvent> log;
};

TEST_F(LivesTest, AnnouncesChangesAndEveryArrivalAtTheMinimum) {
    const auto manager = KWGameLivesManager::create({.lives = 2, .maxLives = 3});
    manager->increaseLives(5);
    manager->increaseLives();
    manager->decreaseLives(4);
    manager->decreaseLives();
    manager->resetLives();
    EXPECT_THAT(takeEvents(), ElementsAre("changed up to 3", "changed 0", "ended 0", "ended 0",
                                          "changed up to 2"));
}

TEST_F(LivesTest, AnnouncesAStartAtOrBeyondABound) {
    KWGameLivesManager::create({.lives = 0});
    KWGameLivesManager::create({.lives = 9, .maxLives = 5});
    EXPECT_THAT(takeEvents(), ElementsAre("ended 0", "changed 5"));
}

}  // namespace
}  // namespace kw::test
