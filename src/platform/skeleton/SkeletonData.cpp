/*
 * Builds a SkeletonData from JSON text, refusing bad text with a message that names the spot, and
 * answers lookups by name. SkeletonData::read() loads the file and hands its text to parse(),
 * which decodes it and lets a Reader fill the data. The sections are read in an order where each
 * finds what it refers to already there: bones, slots, skins, events, animations. Names of bones
 * and slots become indices on the way, and bone keys are turned from offsets to the setup pose
 * into final values.
 */
#include "platform/skeleton/SkeletonData.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "platform/base/Error.h"
#include "platform/base/Format.h"
#include "platform/base/Json.h"
#include "platform/storage/Files.h"

namespace kw {
namespace {

constexpr std::size_t kColorDigits = 8;

[[noreturn]] void failUnknown(std::string_view kind, std::string_view name) {
    fail(concat("The skeleton has no ", kind, " \"", name, "\""));
}

// Searches from the front and compares whole names. The Reader refuses repeated bone and slot
// names, so at most one entry can match.
template <class T>
std::optional<std::size_t> findByName(const std::vector<T>& list, std::string_view name) {
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (list[index].name == name) return index;
    }
    return std::nullopt;
}

template <class Map>
const auto& entryNamed(const Map& map, std::string_view kind, std::string_view name) {
    const auto found = map.find(name);
    if (found == map.end()) failUnknown(kind, name);
    return found->second;
}

/// Runs `read`, and has its errors say what was being read.
template <class F>
auto within(std::string_view place, F read) {
    // Nested calls each add their place, innermost first, so a missing width may read: "width"
    // must be a number, in "hand", in "left", in "default".
    try {
        return read();
    } catch (const Error& error) {
        fail(concat(error.what(), ", in ", place));
    }
}

/// Calls `read` with each name and value of a record.
template <class F>
void forEachNamed(const Value& record, F read) {
    for (const auto& entry : record.entries()) {
        const std::string name = entry.first.toString();
        within(concat("\"", name, "\""), [&] { read(name, entry.second); });
    }
}

std::string textOf(const Value& record, std::string_view key) {
    const auto text = record[key].text();
    if (!text) fail(concat("\"", key, "\" must be a text"));
    return *text;
}

std::optional<std::string> optionalTextOf(const Value& record, std::string_view key) {
    return record[key].isNothing() ? std::nullopt : std::optional(textOf(record, key));
}

// The fallback stands in for an absent value, not for one of the wrong type. Without a fallback,
// an absent value fails too.
double numberOf(const Value& record, std::string_view key, std::optional<double> fallback = {}) {
    const auto number = record[key].isNothing() ? fallback : record[key].number();
    if (!number) fail(concat("\"", key, "\" must be a number"));
    return *number;
}

// The length is checked because from_chars would accept fewer digits, and the end because parsing
// stops early in text such as "12zz5678". For "ff8000ff" the four bytes are 255, 128, 0 and 255.
Color colorOf(const Value& record) {
    const std::string text = optionalTextOf(record, "color").value_or("ffffffff");
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    if (text.size() != kColorDigits || std::from_chars(text.data(), end, bits, 16).ptr != end) {
        fail(concat("\"", text, "\" is not a colour"));
    }
    return Color::bytes(bits >> 24, (bits >> 16) & 0xff, (bits >> 8) & 0xff, bits & 0xff);
}

Curve curveOf(const Value& key) {
    const Value curve = key["curve"];
    if (curve.isNothing() || curve == "linear") return {};
    if (curve == "stepped") return {.kind = Curve::Kind::Stepped};

    // The items are x1, y1, x2 and y2. Both x must lie from 0 to 1, while y may be any number, so
    // 0.25, -0.5, 0.75, 1.5 is accepted and 1.2, 0, 1, 1 is refused.
    const auto x1 = curve[1].number(), y1 = curve[2].number();
    const auto x2 = curve[3].number(), y2 = curve[4].number();
    const auto isShare = [](std::optional<double> x) { return x && *x >= 0 && *x <= 1; };
    check(isShare(x1) && y1 && isShare(x2) && y2, "A curve is malformed");
    return {Curve::Kind::Bezier, {*x1, *y1}, {*x2, *y2}};
}

// Serves twice: first to read an event's defaults, then to lay a key's own values over a copy of
// them. An event with a float of 2 keeps it for a key that gives no float.
AnimationEvent withPayload(AnimationEvent event, const Value& record) {
    event.intValue = record["int"].integer().value_or(event.intValue);
    event.floatValue = numberOf(record, "float", event.floatValue);
    event.stringValue = optionalTextOf(record, "string").value_or(event.stringValue);
    return event;
}

/// Reads keys with `valueOf`, and lengthens the animation to the last of them.
template <class F>
auto timelineOf(const Value& keys, Animation& animation, F valueOf) {
    Timeline<decltype(valueOf(keys))> timeline;
    double previousTime = 0;
    for (const Value& key : keys.items()) {
        const double time = numberOf(key, "time", 0);
        // Equal times pass, so two keys may share a moment. Since previousTime starts at 0, a
        // negative time is refused, and a key without a time counts as 0.
        check(time >= previousTime, "Keys are out of order");
        timeline.push_back({time, valueOf(key), curveOf(key)});
        previousTime = time;
    }
    animation.duration = std::max(animation.duration, previousTime);
    return timeline;
}

// Does all its reading in the constructor, so a Reader that exists holds complete data and a
// failure leaves no half-filled one behind.
class Reader {
public:
    Reader(const Value& document, double scale) : scale_(scale) {
        check(document["bones"].length() > 0, "The skeleton has no bones");
        for (const Value& bone : document["bones"].items())
            readBone(bone);
        for (const Value& slot : document["slots"].items())
            readSlot(slot);
        forEachNamed(document["skins"],
                     [&](const std::string& name, const Value& skin) { readSkin(name, skin); });
        // Waits for the skins, since a slot's setup attachment must be defined by at least one of
        // them.
        for (std::size_t slot = 0; slot < data.slots.size(); ++slot) {
            checkAttachment(slot, data.setupPose.slots[slot].attachment);
        }
        forEachNamed(document["events"], [&](const std::string& name, const Value& payload) {
            events_[name] = withPayload({.name = name}, payload);
        });
        forEachNamed(document["animations"], [&](const std::string& name, const Value& timelines) {
            readAnimation(name, timelines);
        });
    }

    SkeletonData data;

private:
    Vec2 positionOf(const Value& record) const {
        return Vec2{numberOf(record, "x", 0), numberOf(record, "y", 0)} * scale_;
    }

    // Only the position is multiplied by scale_, since the rotation and the scale factors are not
    // lengths. An absent factor is 1, which changes nothing.
    Placement placementOf(const Value& record) const {
        return {positionOf(record),
                numberOf(record, "rotation", 0),
                {numberOf(record, "scaleX", 1), numberOf(record, "scaleY", 1)}};
    }

    void readBone(const Value& record) {
        BoneData bone = {.name = textOf(record, "name")};
        within(concat("bone \"", bone.name, "\""), [&] {
            check(!findByName(data.bones, bone.name), "A name is repeated");
            if (const auto parent = optionalTextOf(record, "parent")) {
                // The bone itself joins the list only after this block, so its parent must come
                // earlier in the file and cannot be the bone itself.
                // Skeleton::updateWorldTransform() counts on that order.
                bone.parent = data.boneIndex(*parent);
            }
            data.setupPose.bones.push_back(placementOf(record));
        });
        data.bones.push_back(bone);
    }

    void readSlot(const Value& record) {
        const std::string name = textOf(record, "name");
        within(concat("slot \"", name, "\""), [&] {
            check(!findByName(data.slots, name), "A name is repeated");
            data.slots.push_back({name, data.boneIndex(textOf(record, "bone"))});
            data.setupPose.slots.push_back({colorOf(record), optionalTextOf(record, "attachment")});
        });
    }

    void readSkin(const std::string& name, const Value& slots) {
        Skin& skin = data.skins[name];
        // Each skin gets an entry for every slot, even those it says nothing about, so that
        // skin[slot] is in range wherever a skin is searched.
        skin.resize(data.slots.size());
        forEachNamed(slots, [&](const std::string& slotName, const Value& attachments) {
            auto& slot = skin[data.slotIndex(slotName)];
            forEachNamed(attachments, [&](const std::string& key, const Value& region) {
                slot[key] = {
                    optionalTextOf(region, "name").value_or(key),
                    {numberOf(region, "width") * scale_, numberOf(region, "height") * scale_},
                    placementOf(region)};
            });
        });
    }

    // An absent key passes, as the slot then shows nothing. One skin that defines the key is
    // enough, so under another skin Skeleton::attachmentOf() may still find none.
    void checkAttachment(std::size_t slot, const std::optional<std::string>& key) const {
        const auto definesIt = [&](const auto& skin) { return skin.second[slot].contains(*key); };
        if (key && std::none_of(data.skins.begin(), data.skins.end(), definesIt)) {
            failUnknown("attachment", *key);
        }
    }

    void readAnimation(const std::string& name, const Value& record) {
        Animation& animation = data.animations[name];
        animation.name = name;
        forEachNamed(record["bones"], [&](const std::string& bone, const Value& timelines) {
            readBoneTimelines(animation, data.boneIndex(bone), timelines);
        });
        forEachNamed(record["slots"], [&](const std::string& slot, const Value& timelines) {
            readSlotTimelines(animation, data.slotIndex(slot), timelines);
        });
        animation.events = timelineOf(record["events"], animation, [&](const Value& key) {
            return withPayload(entryNamed(events_, "event", textOf(key, "name")), key);
        });
    }

    // Keys hold offsets to the setup pose, and the timelines store the result. A setup angle of 30
    // with a key of 15 stores 45, and a setup scale of 2 with a key of 1.5 stores 3.
    void readBoneTimelines(Animation& animation, std::size_t bone, const Value& record) const {
        const Placement& setup = data.setupPose.bones[bone];
        const auto position = [&](const Value& key) { return setup.position + positionOf(key); };
        const auto rotation = [&](const Value& key) {
            return setup.rotation + numberOf(key, "angle", 0);
        };
        const auto scale = [&](const Value& key) {
            return Vec2{setup.scale.x * numberOf(key, "x", 1),
                        setup.scale.y * numberOf(key, "y", 1)};
        };
        animation.bones.push_back({bone, timelineOf(record["translate"], animation, position),
                                   timelineOf(record["rotate"], animation, rotation),
                                   timelineOf(record["scale"], animation, scale)});
    }

    // Unlike bone keys, these are stored as they stand, without the setup values. An attachment
    // key without a name stores an empty optional, which in a SlotPose means that the slot shows
    // nothing.
    void readSlotTimelines(Animation& animation, std::size_t slot, const Value& record) const {
        const auto attachment = [&](const Value& key) {
            auto name = optionalTextOf(key, "name");
            checkAttachment(slot, name);
            return name;
        };
        animation.slots.push_back({slot, timelineOf(record["color"], animation, colorOf),
                                   timelineOf(record["attachment"], animation, attachment)});
    }

    double scale_;
    std::map<std::string, AnimationEvent, std::less<>> events_;
};

}  // namespace

Ref<const SkeletonData> SkeletonData::read(std::string_view file, double scale) {
    const FileContents contents = files().read(file, Directory::Resource);
    // Only missing bytes count as a failure here; an error on closing after a full read does not
    // stop the parse.
    if (!contents.bytes) fail(concat("The skeleton file ", file, " cannot be read"));
    return within(file, [&] { return parse(*contents.bytes, scale); });
}

Ref<const SkeletonData> SkeletonData::parse(std::string_view text, double scale) {
    const auto document = json::decode(text);
    check(document.has_value(), "The skeleton is not JSON");
    return make<SkeletonData>(Reader(*document, scale).data);
}

std::size_t SkeletonData::boneIndex(std::string_view name) const {
    if (const auto index = findByName(bones, name)) return *index;
    failUnknown("bone", name);
}

std::size_t SkeletonData::slotIndex(std::string_view name) const {
    if (const auto index = findByName(slots, name)) return *index;
    failUnknown("slot", name);
}

const Skin& SkeletonData::skin(std::string_view name) const {
    return entryNamed(skins, "skin", name);
}

const Animation& SkeletonData::animation(std::string_view name) const {
    return entryNamed(animations, "animation", name);
}

}  // namespace kw
