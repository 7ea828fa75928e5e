/*
 * Checks what a particle type's properties do: how they are set by name, where and which way
 * particles are born, what they are drawn from, and how they behave in another parent or as
 * physics bodies. Each test describes a type as a ParticleProperties value, lets burst() or
 * attach() install it as "t", and then reads the type, the particles or a screenshot. Births fill
 * slots from the lowest after a clear, so live() lists them in order of birth. The physics and
 * sprite tests must first start the world or hand over the sprite library.
 */
#include "ParticlesTest.h"
#include "kwlibrary/core/KWImageSheets.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/platform/Screenshot.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ParticleTypeTest : public ParticlesTest {
protected:
    // Looks the type up anew at each call, since attach() may have replaced it. "t" must exist.
    const ParticleProperties& type() const {
        return particles.ParticleTypes().find("t")->properties;
    }

    Atlas atlas = newImageSheet("assets/General/Stock-sheet.png", "assets.General.Stock-sheet");
};

TEST_F(ParticleTypeTest, SetsByNameOnlyWhatTheTypeHolds) {
    // The property and the extra are given here so that the type holds them; names it does not
    // hold are refused below.
    attach({.fadeLoop = false, .extras = {{"team", 1}}}, 1);
    particles.SetParticleProperty("t", "fadeLoop", true);
    particles.SetParticleProperty("t", "scaleStart", -2);
    particles.SetParticleProperty("t", "emissionShape", 2);
    particles.SetParticleProperty("t", "imagePath", "one.png");
    particles.SetParticleProperty("t", "drawArea", Bounds{1, 2, 3, 4});
    particles.SetParticleProperty("t", "team", "red");
    EXPECT_TRUE(host.consoleLines.empty());
    EXPECT_EQ(type().fadeLoop, true);
    // Scales have a small positive floor, so -2 is stored as 0.0001. The lines after it show a
    // number turned into a shape, a single path into a list, and an extra taking a value of
    // another kind.
    EXPECT_EQ(type().scaleStart, 0.0001);
    EXPECT_EQ(type().emissionShape, EmissionShape::Ring);
    EXPECT_THAT(type().imagePath, ElementsAre("one.png"));
    EXPECT_EQ(type().extras.at("team"), "red");

    for (const char* absent : {"faceEmitter", "sounds", "TapListener", "ImageSheet", "nonsense"}) {
        particles.SetParticleProperty("t", absent, true);
        // The warning ends with the name on a line of its own. A held property given a value of
        // the wrong kind throws instead.
        EXPECT_EQ(host.consoleLines.back(), absent);
    }
    EXPECT_EQ(host.timesPrinted("YOU TRIED TO SET AN UNKNOWN PROPERTY: "), 5);
    EXPECT_THROW(particles.SetParticleProperty("t", "lifeTime", "long"), Error);

    particles.CreateParticleType("t", ParticleProperties{.lifeTime = 1});
    // Creating a type under a name in use leaves the existing one as it was: lifeTime is still its
    // default of 1000, not 1.
    EXPECT_EQ(type().lifeTime, 1000);
}

TEST_F(ParticleTypeTest, SteppedShapesAreWalkedInOrder) {
    particles.GetEmitter("e")->rotation = 90;
    const struct {
        EmissionShape shape;
        double emissionStep;
        std::vector<Vec2> places;
    } cases[] = {
        {EmissionShape::Line, 10, {{0, -10}, {0, 0}, {0, 10}, {0, -10}}},
        {EmissionShape::Ring,
         90,
         {{0, -10}, {10, 0}, {0, 10}, {-10, 0}, {0, -10}, {0, -10}, {10, 0}}},
    };
    for (const auto& [shape, emissionStep, places] : cases) {
        burst({.emissionShape = shape,
               .emissionRadius = 10,
               .emissionStep = emissionStep,
               .xOffset = 5},
              static_cast<int>(places.size()));
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_THAT(live()[i]->node->position(), IsNear(105 + places[i].x, 100 + places[i].y))
                << i;
        }
    }
}

TEST_F(ParticleTypeTest, FacingTheEmitterSetsRotationAndDirection) {
    // False differs from leaving the field out: an unset faceEmitter keeps the starting rotation,
    // while false and true turn the particle to opposite sides.
    EXPECT_EQ(burst({.faceEmitter = false})->node->rotation, 90);
    EXPECT_EQ(burst({.faceEmitter = true})->node->rotation, -90);

    burst({.emissionShape = EmissionShape::Disc,
           .emissionRadius = 30,
           .velocityStart = 1,
           .faceEmitter = true},
          50);
    for (const auto& p : live()) {
        const Vec2 inwards = Vec2{100, 100} - p->lastPosition;
        EXPECT_LE(inwards.length(), 30);
        // The speed is 0.001 per ms towards the centre. Multiplying it by 1000 and by the distance
        // gives the inward vector without dividing by a distance that may be 0.
        EXPECT_THAT(p->speed * (1000 * inwards.length()), IsNear(inwards.x, inwards.y));
    }
}

TEST_F(ParticleTypeTest, EachSourceOfLooksShowsOnTheScreen) {
    const auto set =
        make<SpriteSet>(atlas.imageSheet, *atlas.sheetInfo->getFrameIndex("star_01"), 6);
    // The sequence starts at the set's second frame and shows three frames in 300 ms, which is 100
    // ms for each.
    set->add("turn", 2, 3, 300);
    particles.UseSpriteAPI(&spriteLibrary());
    const ParticleProperties sources[] = {
        {.ImageSheet = atlas.imageSheet, .SheetInfo = atlas.sheetInfo, .frames = {"star_01"}},
        {.ImageSheet = atlas.imageSheet, .AnimationInfo = set->sequences()},
        {.text = "M", .fontSize = 30, .textColor = {0, 0, 255}},
        {.imageWidth = 30, .imageHeight = 30},
        {.SpriteSet = set, .animSequence = "turn"},
    };
    HiddenWindow window;
    for (ParticleProperties properties : sources) {
        // The red tint removes all blue, even from the text, whose own colour is blue. That is
        // what the colour check below relies on.
        properties.colorStart = {255, 0, 0};
        burst(properties);
        const Screenshot shot = window.screenshot();
        const auto ink = shot.inkBounds({0, 0, 480, 320});
        ASSERT_TRUE(ink);
        EXPECT_LT((ink->center() - Vec2{100, 100}).length(), 5);
        EXPECT_EQ(shot.colorAt({100, 103}).b, 0);
    }

    const auto& sprite = dynamic_cast<Sprite&>(*live().front()->node);
    EXPECT_EQ(sprite.frameNumber(), atlas.sheetInfo->getFrameIndex("star_02"));
    // The age becomes 131 ms, which falls in the second 100 ms of the sequence, so star_02 has
    // given way to star_03.
    step(130);
    EXPECT_EQ(sprite.frameNumber(), atlas.sheetInfo->getFrameIndex("star_03"));
    // Frames 5 to 7 would run past the set's six.
    EXPECT_THROW(set->add("beyond", 5, 3, 100), Error);
}

TEST_F(ParticleTypeTest, MissingLooksMakeNoParticleAndDoNotHoldUpTheFrame) {
    // UseSpriteAPI() has not been called in this test, so each of the three births prints its
    // refusal. The missing picture is reported once for all three.
    EXPECT_FALSE(burst({.SpriteSet = make<SpriteSet>(atlas.imageSheet, 1, 2)}, 3));
    EXPECT_EQ(host.timesPrinted("SPRITE API NOT SET"), 3);
    EXPECT_FALSE(burst({.imagePath = {"missing.png"}}, 3));
    EXPECT_EQ(host.timesPrinted("missing.png"), 1);
    EXPECT_FALSE(burst({.ImageSheet = atlas.imageSheet}, 3));
    step(10);
    // Three births and a further step leave a single error, so the failed births are not tried
    // again.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("no frames")));
}

TEST_F(ParticleTypeTest, AParticleInADrawParentStaysInPlaceAndTakesTouches) {
    const auto layer = stage().root().add<Group>();
    layer->setPosition(40, 20);
    layer->setScale(2);
    int heard = 0;
    const auto p = burst({.DrawParent = layer,
                          .TapListener = [&](const TapEvent&) { return heard += 10, true; },
                          .TouchListener = [&](const TouchEvent&) { return ++heard, true; }});
    EXPECT_EQ(p->node->parent(), layer.get());
    // The particle keeps its place on the screen: (100 - 40) / 2 = 30 and (100 - 20) / 2 = 40
    // inside the layer.
    EXPECT_THAT(p->node->position(), IsNear(30, 40));
    host.tap({100, 100});
    // The tap adds 10, and its press and release reach the touch listener once each.
    EXPECT_EQ(heard, 12);

    layer->removeSelf();
    particles.StartEmitter("e", true);
    step(10);
    // The old particle goes with its layer, and the type cannot make new ones while its DrawParent
    // is off the stage.
    EXPECT_TRUE(live().empty());
}

TEST_F(ParticleTypeTest, APhysicsParticleIsMovedByTheWorldAndByFields) {
    physics().start();
    const auto p = burst({.velocityStart = 100,
                          .directionStart = 90,
                          .rotationChange = 60,
                          .PhysicsMaterial = BodyDef{},
                          .PhysicsProperties = BodyProperties{.gravityScale = 0},
                          .scaleStart = 3,
                          .lifeTime = kLong});
    step(50, 10);
    // Half a second at 100 a second gives x 150, and 60 degrees a second gives 30. A particle with
    // a body keeps scale 1 in spite of scaleStart.
    EXPECT_NEAR(p->node->x, 150, 3);
    EXPECT_NEAR(p->node->y, 100, 0.01);
    EXPECT_NEAR(p->node->rotation, 30, 2);
    EXPECT_EQ(p->node->xScale, 1);

    // The field sits where the particle has arrived, well within its radius, and sets the velocity
    // to 20 upwards.
    particles.CreateFXField(
        "f", {.mode = FXMode::SetVelocity, .x = 150, .y = 100, .strength = 20, .radius = 50});
    step(50);
    EXPECT_NEAR(p->body->linearVelocity().y, -20, 0.01);

    particles.DeleteFXField("f");
    // In its default mode, a field 100 to the right pulls the body towards itself.
    particles.CreateFXField("f", {.x = 250, .y = 100, .strength = 0.01, .radius = 200});
    step(20, 3);
    EXPECT_GT(p->body->linearVelocity().x, 0.1);
}

}  // namespace
}  // namespace kw::test
