/*
 * Follows scenes through their lives by writing each event they get into one line of text, the
 * story. A scene hands its events to a function of the fixture, which adds them to the story and
 * then runs the reaction a test has set for that event, if there is one. Through reactions the
 * tests ask for changes of scene from inside an event. The story is emptied whenever it is read,
 * so each check covers only what happened since the one before.
 */
#include "platform/base/Format.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Stage.h"
#include "support/platform/EngineTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;

class TellingScene : public Scene {
public:
    explicit TellingScene(std::function<void(const char*, const SceneEvent&)> tell)
        : tell_(std::move(tell)) {}

private:
    void createScene(const SceneEvent& event) override { tell_("create", event); }
    void willEnterScene(const SceneEvent& event) override { tell_("willEnter", event); }
    void enterScene(const SceneEvent& event) override { tell_("enter", event); }
    void exitScene(const SceneEvent& event) override { tell_("exit", event); }
    void didExitScene(const SceneEvent& event) override { tell_("didExit", event); }
    void destroyScene(const SceneEvent& event) override { tell_("destroy", event); }
    void overlayBegan(const SceneEvent& event) override { tell_("overlayBegan", event); }
    void overlayEnded(const SceneEvent& event) override { tell_("overlayEnded", event); }

    std::function<void(const char*, const SceneEvent&)> tell_;
};

class SceneManagerTest : public EngineTest {
protected:
    SceneManagerTest() {
        const auto tell = [this](const char* what, const SceneEvent& event) {
            // Made of event, scene and text parameter: entering b with "2" reads "enter:b2". The
            // keys of `reactions` have the same form, without the blank that follows in the story.
            const std::string line =
                concat(what, ":", event.sceneName, event.params.text().value_or(""));
            story += line + " ";
            // Taken out of the map before it runs, so a reaction runs once even if its event comes
            // again, and may itself change the map.
            if (const auto reaction = reactions.extract(line)) reaction.mapped()();
        };
        for (const char* name : {"a", "b", "c"}) {
            // The scenes use `tell` after this constructor has returned, so they need a copy of
            // it.
            scenes.addScene(name, [tell] { return make<TellingScene>(tell); });
        }
    }

    std::string takeStory() { return std::exchange(story, {}); }

    SceneManager& scenes = sceneManager();
    std::string story;
    std::map<std::string, std::function<void()>> reactions;
};

TEST_F(SceneManagerTest, BuildsEachViewOnceAndShowsOneAtATime) {
    // With true the scene is loaded without building its view. Its parameter is kept, and turns up
    // later in "create:a1", though gotoScene() is given none.
    scenes.loadScene("a", true, "1");
    scenes.loadScene("b");
    EXPECT_FALSE(scenes.scene("a")->hasView());
    // Loading puts nothing on the stage, even for b, whose view is built.
    EXPECT_EQ(stage().root().numChildren(), 0);
    EXPECT_EQ(takeStory(), "create:b ");

    scenes.gotoScene("a");
    scenes.gotoScene("b", "2");
    EXPECT_EQ(takeStory(),
              "create:a1 willEnter:a1 enter:a1 exit:a1 didExit:a1 willEnter:b2 enter:b2 ");
    ASSERT_EQ(stage().root().numChildren(), 1);
    EXPECT_EQ(stage().root().childAt(1).get(), &scenes.scene("b")->view());

    EXPECT_THROW(scenes.gotoScene("unknown"), Error);
    // A name that is not known throws before anything changes.
    EXPECT_EQ(scenes.currentSceneName(), "b");
}

TEST_F(SceneManagerTest, AnOverlayLiesInFrontUntilHiddenOrTheSceneChanges) {
    scenes.gotoScene("a");
    stage().root().add<Group>();
    takeStory();
    scenes.showOverlay("b");
    // Children count from 1: the view of a, the loose group, and the overlay in front of both.
    EXPECT_EQ(stage().root().childAt(3).get(), &scenes.scene("b")->view());
    EXPECT_EQ(takeStory(), "create:b willEnter:b enter:b overlayBegan:b ");

    scenes.gotoScene("c");
    // The change to c has already ended the overlay, so this adds nothing to the story.
    scenes.hideOverlay();
    EXPECT_EQ(
        takeStory(),
        "exit:b didExit:b destroy:b overlayEnded:b exit:a didExit:a create:c willEnter:c enter:c ");
    // The loose group and the view of c; changing scenes leaves alone what a test put on the stage
    // itself.
    EXPECT_EQ(stage().root().numChildren(), 2);
}

TEST_F(SceneManagerTest, ChangesFromInsideAnEventFollowInOrderEvenAfterAnError) {
    // Both wishes wait until a has entered. Only then is a removed, with its exit and destruction,
    // and b begun.
    reactions["create:a"] = [&] {
        scenes.removeScene("a");
        scenes.gotoScene("b");
    };
    reactions["create:b"] = [&] {
        scenes.gotoScene("c");
        // The error comes after the wish for c. It keeps b from entering, but c still follows.
        fail("Broken");
    };
    scenes.gotoScene("a");
    EXPECT_EQ(takeStory(),
              "create:a willEnter:a enter:a exit:a didExit:a destroy:a create:b create:c "
              "willEnter:c enter:c ");
    EXPECT_THAT(takeErrors(), ElementsAre("Broken"));
    EXPECT_EQ(scenes.scene("a"), nullptr);
}

}  // namespace
}  // namespace kw::test
