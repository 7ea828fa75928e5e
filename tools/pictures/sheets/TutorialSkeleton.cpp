// The tutorial's five animations, played out on three poles. docs/skeletons.md has the format.

#include <cstdio>
#include <map>

#include "sheets/Game.h"
#include "sheets/Sheets.h"
#include "subjects/Disc.h"

namespace kw::art {
namespace {

/// The game reads the file at a quarter of its size.
constexpr double kFileScale = 4;

// Places are relative to the skeleton's group, which the tutorial's box lies to the right of.
constexpr int kPoles = 3;
// The poles stand 70 apart, and a pole's number is its index here.
constexpr double kPoleX[kPoles] = {-204, -134, -64};
constexpr double kBaseY = 90;
// y grows downwards, so this is 114 above the floor. A run's lowest disc is carried at this
// height.
constexpr double kLiftY = -24;
constexpr Point kPlaquePlace{-150, -105};
constexpr double kPoleShortening = 0.69;
/// Of shadows and reflections.
constexpr double kGroundOpacity = 0.6;

// Seconds.
constexpr double kFirstMoveAt = 0.8;
constexpr double kRiseTime = 0.36;
constexpr double kCarryTime = 0.44;
constexpr double kFallTime = 0.3;
constexpr double kShakeTime = 0.08;
constexpr double kFadeTime = 0.15;
constexpr double kRestTime = 0.25;

// These texts go into the JSON as they stand, as the value of a key's "curve".
constexpr const char* kEaseOut = "[0.2, 0.6, 0.35, 1]";
constexpr const char* kEaseIn = "[0.5, 0, 0.85, 0.55]";
constexpr const char* kEaseBoth = "[0.45, 0, 0.35, 1]";

/// Carries the top `count` discs of one pole to another, where they land if the rules allow.
struct Move {
    // Both ends are pole indices. The origin must hold at least `count` discs when the move's turn
    // comes, and `count` must be at least 1, because the run's first disc is read without a check.
    int from;
    int to;
    int count = 1;
};

struct Placed {
    Disc disc;
    int pole;
};

/// What the screen says of a page's move.
enum class Verdict { None, Correct, Wrong };

struct Page {
    // Also the key under which the animation is stored, so two pages with one name would leave
    // only the later.
    const char* animation;
    /// In drawing order, so a disc comes after any that it ever lies on.
    std::vector<Placed> discs;
    std::vector<Move> moves;
    Verdict verdict;
};

// On the first page pole 0 starts with red 4, red 3, blue 2, blue 1 and pole 1 with blue 4, blue
// 3, red 2, red 1. The blue pair steps aside to pole 2, the red pair goes to pole 0, and the blue
// pair comes down on pole 1, so each suit ends up on a pole of its own.
std::vector<Page> pages() {
    const Suit red = kRedSuit, blue = kBlueSuit, green = kGreenSuit, purple = kPurpleSuit;
    return {
        {"1_5",
         {{{red, 4}, 0},
          {{blue, 4}, 1},
          {{red, 3}, 0},
          {{blue, 3}, 1},
          {{red, 2}, 1},
          {{blue, 2}, 0},
          {{red, 1}, 1},
          {{blue, 1}, 0}},
         {{0, 2, 2}, {1, 0, 2}, {2, 1, 2}},
         Verdict::None},
        {"2_5",
         {{{blue, 6}, 0}, {{green, 5}, 1}, {{red, 5}, 2}, {{red, 4}, 0}},
         {{0, 2}},
         Verdict::Correct},
        {"3_5",
         {{{green, 7}, 2}, {{green, 6}, 2}, {{green, 3}, 0}, {{green, 2}, 0}},
         {{0, 2, 2}},
         Verdict::Correct},
        {"4_5",
         {{{blue, 6}, 2}, {{blue, 5}, 2}, {{red, 4}, 0}, {{red, 3}, 0}},
         {{0, 2, 2}},
         Verdict::Wrong},
        {"5_5",
         {{{purple, 3}, 2}, {{purple, 2}, 2}, {{purple, 7}, 0}, {{purple, 6}, 0}},
         {{0, 2, 2}},
         Verdict::Wrong},
    };
}

// Bones and slots are made for this many discs, which the first page uses up. A page with more
// would name bones that do not exist.
constexpr int kMostDiscs = 8;

std::string number(double value) {
    char text[32];
    // Rounds to thousandths. Adding 0.0 turns a negative zero into a plain one: -0.0004 rounds to
    // -0 and is written as 0. Being %g, it keeps six significant digits, so 1234.568 would become
    // 1234.57.
    std::snprintf(text, sizeof text, "%g", std::round(value * 1000) / 1000 + 0.0);
    return text;
}

std::string quoted(const std::string& text) {
    return '"' + text + '"';
}

std::string colorField(Color color) {
    // Channels must lie between 0 and 1 to give two hex digits each. White at an opacity of 0.6
    // becomes ffffff99, since 0.6 * 255 is 153.
    const auto byte = [](double channel) { return static_cast<int>(std::lround(channel * 255)); };
    char text[32];
    std::snprintf(text, sizeof text, R"("color": "%02x%02x%02x%02x")", byte(color.r), byte(color.g),
                  byte(color.b), byte(color.a));
    return text;
}

std::string placeFields(Point place) {
    return "\"x\": " + number(place.x * kFileScale) + ", \"y\": " + number(place.y * kFileScale);
}

/// `items` between two brackets, one to a line, for a value that stands `depth` levels deep.
std::string block(const char* brackets, const std::vector<std::string>& items, int depth) {
    const std::string indent(2 * depth, ' ');
    std::string text(1, brackets[0]);
    for (const std::string& item : items) {
        // The first item is known by its address and not its text, since two items may read the
        // same. Commas go before the later items, so none trails.
        text += (&item == &items.front() ? "\n  " : ",\n  ") + indent + item;
    }
    return text + "\n" + indent + brackets[1];
}

std::string block(const std::map<std::string, std::string>& members, int depth) {
    // The map hands out its members sorted by name, so the same input gives the same text.
    std::vector<std::string> items;
    for (const auto& [name, value] : members) {
        items.push_back(quoted(name) + ": " + value);
    }
    return block("{}", items, depth);
}

std::string numbered(const char* name, int index) {
    // Indices count from 0 and names from 1: index 0 of "disc" is disc1.
    return name + std::to_string(index + 1);
}

/// Every picture that a slot shows, by slot and by frame name.
class Skin {
public:
    void add(const std::string& slot, const std::string& frame, Point size, Point center = {}) {
        // The pages share one skin, so a slot and frame may be added many times. The latest entry
        // replaces the earlier one.
        slots_[slot][frame] = "{" + placeFields(center) +
                              ", \"width\": " + number(size.x * kFileScale) +
                              ", \"height\": " + number(size.y * kFileScale) + "}";
    }

    std::string json() const {
        std::map<std::string, std::string> slots;
        for (const auto& [slot, attachments] : slots_) {
            slots[slot] = block(attachments, 3);
        }
        return block({{"default", block(slots, 2)}}, 1);
    }

private:
    std::map<std::string, std::map<std::string, std::string>> slots_;
};

Point extent(Size size) {
    return {1.0 * size.width, 1.0 * size.height};
}

/// Plays a page's moves and notes them down as timelines.
class Performance {
public:
    Performance(const Page& page, Skin& skin) : page_(page), skin_(skin) {
        // Every disc is dealt before the first move, since the moves read the poles and places
        // that dealing fills in. The glow comes after the moves, when the stacks and `time_` are
        // final.
        for (int index = 0; index < static_cast<int>(page.discs.size()); ++index) {
            deal(index);
        }
        if (page.verdict != Verdict::None) showPlaque();
        for (const Move& move : page.moves) {
            play(move);
        }
        if (page.verdict == Verdict::None) celebrate();
    }

    std::string json() const {
        return block({{"bones", json(bones_)}, {"slots", json(slots_)}}, 2);
    }

private:
    /// Keys, by bone or slot and by kind of timeline.
    using Timelines = std::map<std::string, std::map<std::string, std::vector<std::string>>>;

    static std::string json(const Timelines& timelines) {
        std::map<std::string, std::string> targets;
        for (const auto& [target, kinds] : timelines) {
            std::map<std::string, std::string> lists;
            for (const auto& [kind, keys] : kinds) {
                lists[kind] = block("[]", keys, 5);
            }
            targets[target] = block(lists, 4);
        }
        return block(targets, 3);
    }

    static std::string key(double time, const std::string& fields) {
        return "{\"time\": " + number(time) + ", " + fields + "}";
    }

    static Point restingPlace(int pole, size_t level) {
        // Level 0 lies on the floor, and each level above it is one step less in y.
        return {kPoleX[pole], kBaseY - kDiscStep * static_cast<double>(level)};
    }

    const Disc& disc(int index) const { return page_.discs[index].disc; }

    void show(const std::string& slot, const std::string& frame, Point size, Point center = {}) {
        skin_.add(slot, frame, size, center);
        // Apart from the sticks, slots start out with no picture. This key at time 0 makes one
        // appear, so a page shows only what it asks for.
        slots_[slot]["attachment"].push_back(key(0, "\"name\": " + quoted(frame)));
    }

    /// The screen writes its verdict in pure green or red, which need a dark ground to be read.
    void showPlaque() {
        show("plaque1", "plaque", extent(kPlaqueSize));
        const double width = page_.verdict == Verdict::Wrong ? 0.89 : 1;
        bones_["plaque1"]["scale"].push_back(key(0, "\"x\": " + number(width) + ", \"y\": 1"));
    }

    /// Gives a disc that lies on the floor, now or later, its shadow and its reflection there.
    void ground(int index, int pole) {
        const Disc& lowest = disc(index);
        const std::string shadow = numbered("shadow", pole);
        const std::string reflection = numbered("reflection", pole);
        // A run that returns to the pole it left finds its shadow there already. Without this
        // check the slots would get second attachment keys.
        if (slots_.contains(shadow)) return;
        show(shadow, "shadow", {56, 31}, {0, 9});
        show(reflection, lowest.reflectionFrame(), extent(lowest.softFrameSize()), {0, 15});
    }

    void fadeGround(int pole, double from, double to) {
        for (const char* slot : {"shadow", "reflection"}) {
            fade(numbered(slot, pole), kWhite.alpha(from), kWhite.alpha(to));
        }
    }

    // Does not advance `time_`, so a fade runs alongside whatever travel is noted next.
    void fade(const std::string& slot, Color from, Color to, double duration = kFadeTime) {
        std::vector<std::string>& keys = slots_[slot]["color"];
        // The first fade of a slot also sets its colour from time 0. Without that key a shadow on
        // a pole that is still empty would show from the start, at the opacity its slot has by
        // default.
        if (keys.empty()) keys.push_back(key(0, colorField(from)));
        keys.push_back(key(time_, colorField(from)));
        keys.push_back(key(time_ + duration, colorField(to)));
    }

    void deal(int index) {
        const Disc& dealt = disc(index);
        const int pole = page_.discs[index].pole;
        // Discs are dealt in the order of their indices, so this entry lands at `places_[index]`.
        // The pole's size is read before the disc joins it, which gives the first disc level 0.
        places_.push_back(restingPlace(pole, poles_[pole].size()));
        if (poles_[pole].empty()) ground(index, pole);
        poles_[pole].push_back(index);

        bones_[numbered("disc", index)]["translate"].push_back(key(0, placeFields(places_[index])));
        show(numbered("back", index), dealt.backFrame(), extent(dealt.frameSize()));
        show(numbered("front", index), dealt.frontFrame(), extent(dealt.frameSize()));
        show(numbered("highlight", index), dealt.highlightFrame(),
             extent(dealt.softFrameSize()) * 1.15);
    }

    /// Moves the run as one, its lowest disc to `target`.
    void travel(const std::vector<int>& run, Point target, double duration, const char* easing) {
        // The offset is taken from the lowest disc and given to all, so the discs keep their
        // distances.
        const Point offset = target - places_[run.front()];
        for (const int index : run) {
            std::vector<std::string>& keys = bones_[numbered("disc", index)]["translate"];
            const std::string arrival = key(time_, placeFields(places_[index]));
            // When one travel follows another at once, the last key already has this time and
            // place, and is replaced by one with a curve. After a pause the times differ and both
            // keys stay, which holds the disc still: dealt at 0, it waits there until 0.8.
            if (keys.back() == arrival) keys.pop_back();
            keys.push_back(key(time_, placeFields(places_[index]) + ", \"curve\": " + easing));
            places_[index] = places_[index] + offset;
            keys.push_back(key(time_ + duration, placeFields(places_[index])));
        }
        // Advanced once, after the loop, so that all discs of the run move in the same span.
        time_ += duration;
    }

    void light(const std::vector<int>& run, double from, double to) {
        for (const int index : run) {
            const Color color = disc(index).suit.light;
            fade(numbered("highlight", index), color.alpha(from), color.alpha(to));
        }
    }

    bool fits(const std::vector<int>& run, int pole) const {
        // An empty pole takes any run. Otherwise only the run's lowest disc and the pole's top one
        // matter.
        return poles_[pole].empty() || disc(run.front()).mayLieOn(disc(poles_[pole].back()));
    }

    /// The run is lowered, stops short of the disc that it may not lie on, and shakes its head.
    void refuse(const std::vector<int>& run, int pole) {
        // Twelve units above where the run would have come to rest.
        const Point stop = restingPlace(pole, poles_[pole].size()) - Point{0, 12};
        travel(run, stop, 2 * kFallTime, kEaseBoth);
        // The last sway is 0, which brings the run back over the pole. Refusing takes 0.6 + 6 *
        // 0.08 + 0.5 + 0.36 = 1.94 seconds and ends at carrying height, from where `play` takes
        // the run home.
        for (const double sway : {-2.5, 2.5, -2.5, 2.5, -1.5, 0.0}) {
            travel(run, stop + Point{sway, 0}, kShakeTime, kEaseBoth);
        }
        time_ += 2 * kRestTime;
        travel(run, {kPoleX[pole], kLiftY}, kRiseTime, kEaseOut);
    }

    void play(const Move& move) {
        std::vector<int>& origin = poles_[move.from];
        // Copied before the origin shrinks. The run must be off its pole before the tests below,
        // so that a bared pole counts as empty and a refused run lands at its old level.
        const std::vector<int> run(origin.end() - move.count, origin.end());
        origin.resize(origin.size() - run.size());
        // A page with one move has the time to show it slowly.
        const double pace = page_.moves.size() == 1 ? 1.5 : 1;

        light(run, 0, 1);
        if (origin.empty()) fadeGround(move.from, kGroundOpacity, 0);
        travel(run, {kPoleX[move.from], kLiftY}, pace * kRiseTime, kEaseOut);
        travel(run, {kPoleX[move.to], kLiftY}, pace * kCarryTime, kEaseBoth);
        // A refused run has its own pole as its goal. On page 4_5 red 4 may not lie on blue 5, so
        // the run is carried back from pole 2 to pole 0.
        const int pole = fits(run, move.to) ? move.to : move.from;
        if (pole != move.to) {
            refuse(run, move.to);
            travel(run, {kPoleX[pole], kLiftY}, pace * kCarryTime, kEaseBoth);
        }
        travel(run, restingPlace(pole, poles_[pole].size()), kFallTime, kEaseIn);
        light(run, 1, 0);
        // Comes after the fall, when `time_` is the moment of landing, so the shadow appears as
        // the disc touches the floor.
        if (poles_[pole].empty()) {
            ground(run.front(), pole);
            fadeGround(pole, 0, kGroundOpacity);
        }

        // Joined last, because the level and the test for an empty pole above need the stack as it
        // was before the landing.
        poles_[pole].insert(poles_[pole].end(), run.begin(), run.end());
        time_ += kRestTime;
    }

    void celebrate() {
        for (int pole = 0; pole < kPoles; ++pole) {
            if (poles_[pole].empty()) continue;
            const std::string slot = numbered("glow", pole);
            const Point size = extent(kSmallGlowSize);
            // The glow takes the suit of the pole's lowest disc. Its centre is half its height
            // above 9, so its lower edge lies 9 below the pole's foot.
            show(slot, std::string(disc(poles_[pole].front()).suit.name) + "_smallglow", size,
                 {0, 9 - size.y / 2});
            fade(slot, kWhite.alpha(0), kWhite, 3 * kFadeTime);
        }
    }

    // Held by reference, so the page and the skin must outlive the performance.
    const Page& page_;
    Skin& skin_;
    std::vector<int> poles_[kPoles];  ///< The discs on each, the lowest first.
    std::vector<Point> places_;       ///< Where each disc is at `time_`.
    double time_ = kFirstMoveAt;
    Timelines bones_;
    Timelines slots_;
};

std::string bonesJson() {
    std::vector<std::string> bones{R"({"name": "root"})"};
    const auto add = [&](const std::string& name, Point place) {
        bones.push_back("{\"name\": " + quoted(name) + R"(, "parent": "root", )" +
                        placeFields(place) + "}");
    };
    add("plaque1", kPlaquePlace);
    for (int pole = 0; pole < kPoles; ++pole) {
        add(numbered("pole", pole), {kPoleX[pole], kBaseY});
    }
    for (int index = 0; index < kMostDiscs; ++index) {
        // These bones stand at the origin, so a translate key holds a disc's whole place and not a
        // shift from one.
        add(numbered("disc", index), {});
    }
    return block("[]", bones, 1);
}

// The order of the list is the drawing order, from back to front. The sticks come between the
// discs' backs and fronts, which makes the poles pass through the discs.
std::string slotsJson() {
    std::vector<std::string> slots;
    const auto add = [&](const char* slot, const char* bone, int count, const std::string& more) {
        for (int i = 0; i < count; ++i) {
            slots.push_back("{\"name\": " + quoted(numbered(slot, i)) +
                            ", \"bone\": " + quoted(numbered(bone, i)) + more + "}");
        }
    };
    add("glow", "pole", kPoles, "");
    add("plaque", "plaque", 1, "");
    add("reflection", "pole", kPoles, ", " + colorField(kWhite.alpha(kGroundOpacity)));
    add("shadow", "pole", kPoles, ", " + colorField(kWhite.alpha(kGroundOpacity)));
    add("highlight", "disc", kMostDiscs, ", " + colorField(kWhite.alpha(0)));
    add("back", "disc", kMostDiscs, "");
    // The sticks alone have a picture by default, since the poles stand on every page.
    add("stick", "pole", kPoles, R"(, "attachment": "stick")");
    add("front", "disc", kMostDiscs, "");
    return block("[]", slots, 1);
}

}  // namespace

void writeTutorialSkeleton(const Output& output) {
    Skin skin;
    for (int pole = 0; pole < kPoles; ++pole) {
        const Point stick{kPoleSize.width, kPoleSize.height * kPoleShortening};
        skin.add(numbered("stick", pole), "stick", stick, {0, 10 - stick.y / 2});
    }
    std::map<std::string, std::string> animations;
    for (const Page& page : pages()) {
        // Each performance adds its pictures to the skin as it is built, so the skin may be turned
        // into text only after this loop.
        animations[page.animation] = Performance(page, skin).json();
    }
    const std::vector<std::string> members{"\"bones\": " + bonesJson(), "\"slots\": " + slotsJson(),
                                           "\"skins\": " + skin.json(),
                                           "\"animations\": " + block(animations, 1)};
    output.writeText("assets/ContentTutorial/tutorial.json", block("{}", members, 0) + "\n");
}

}  // namespace kw::art
