/*
 * Reads the JSON description of a skeleton into a `SkeletonData`, checking names, references and
 * key order on the way. `Read` parses the text and runs the steps of `Impl` in a fixed order,
 * bones, slots, skins, animations, since the later ones look up names that the earlier ones
 * stored. Bone and slot names become indices here, so posing and drawing need no search for them.
 * A step stops by throwing through `Fail`; `Read` catches that, logs it with the file's name and
 * returns null, so a half-filled skeleton never gets out.
 */
#include "engine/skeleton/SkeletonReader.h"
#include <algorithm>
#include <nlohmann/json.hpp>
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Properties.h"

namespace tov {

using Json = nlohmann::ordered_json;

namespace {

/// A fault in the file; caught once at the top so that every reader step can stop where it is.
struct ReadError {
    std::string what;
};

[[noreturn]] void Fail(std::string what) { throw ReadError{std::move(what)}; }

float Number(const Json& j, const char* key, float fallback)
{
    const auto it = j.find(key);
    if (it == j.end())
        return fallback;
    // Only a missing key gives the fallback; one that holds null or a text is a fault.
    if (!it->is_number())
        Fail(fmt::format("\"{}\" must be a number", key));
    return it->get<float>();
}

std::string Text(const Json& j, const char* key, std::string fallback = {})
{
    const auto it = j.find(key);
    // Null counts as missing here, unlike in `Number`, so a "parent" of null makes a root bone.
    if (it == j.end() || it->is_null())
        return fallback;
    if (!it->is_string())
        Fail(fmt::format("\"{}\" must be a text", key));
    return it->get<std::string>();
}

void RequireObject(const Json& j, std::string_view what)
{
    if (!j.is_object())
        Fail(fmt::format("{} must be an object", what));
}

const Json& Member(const Json& j, const char* key, Json::value_t type)
{
    // An absent section reads as null, over which loops run zero times, so callers need no check
    // for optional sections. It is static because a reference to it is returned.
    static const Json kNone;
    const auto it = j.find(key);
    if (it == j.end())
        return kNone;
    if (it->type() != type)
        Fail(fmt::format("\"{}\" has the wrong kind of value", key));
    return *it;
}

Color ColorOf(const Json& j, const char* key)
{
    const std::string text = Text(j, key);
    Color c = Color::White();
    // A missing or empty text leaves white, which changes nothing when colours are multiplied.
    if (!text.empty() && !ParseColor(text, c))
        Fail(fmt::format("\"{}\" is not a colour: \"{}\"", key, text));
    return c;
}

KeyCurve CurveOf(const Json& key)
{
    KeyCurve curve;
    const auto it = key.find("curve");
    if (it == key.end() || (it->is_string() && *it == "linear"))
        return curve;
    if (it->is_string() && *it == "stepped") {
        curve.kind = KeyCurve::Kind::Stepped;
        return curve;
    }
    if (!it->is_array() || it->size() != 4 || !std::all_of(it->begin(), it->end(), [](const Json& v) {
            return v.is_number();
        }))
        Fail("\"curve\" must be \"linear\", \"stepped\" or four numbers");
    curve.kind = KeyCurve::Kind::Bezier;
    // Clamping keeps time from running backwards along the curve, which the search in
    // `KeyCurve::Progress` relies on: a cx1 of 1.4 becomes 1. The progress values are left free,
    // so a movement may overshoot the next key and come back.
    curve.cx1 = std::clamp((*it)[0].get<float>(), 0.f, 1.f);
    curve.cy1 = (*it)[1].get<float>();
    curve.cx2 = std::clamp((*it)[2].get<float>(), 0.f, 1.f);
    curve.cy2 = (*it)[3].get<float>();
    return curve;
}

// Keys must be in time order, or sampling would find the wrong pair.
template <class Key>
void CheckOrder(const std::vector<Key>& keys, float& duration)
{
    for (size_t i = 0; i < keys.size(); ++i) {
        // Equal times pass: of two keys at 1 second, sampling takes the later, which makes an
        // instant jump.
        if (keys[i].time < 0 || (i > 0 && keys[i].time < keys[i - 1].time))
            Fail("key times must be zero or more and in order");
        // Grows over all the timelines of an animation: ones ending at 0.8 and 1.2 leave 1.2.
        duration = std::max(duration, keys[i].time);
    }
}

}  // namespace

// The steps of one read, sharing the data being filled. It holds references, so it must not
// outlive the `Read` call that makes it.
struct SkeletonReader::Impl {
    const SkeletonData::PictureLookup& lookup;
    SkeletonData& data;
    std::string picturePrefix;

    void Bones(const Json& list)
    {
        for (const Json& b : list) {
            RequireObject(b, "a bone");
            BoneData bone;
            bone.name = Text(b, "name");
            if (bone.name.empty() || data.FindBone(bone.name) >= 0)
                Fail(fmt::format("bone \"{}\" has no name or is named twice", bone.name));
            const std::string parent = Text(b, "parent");
            // Searching only the bones already read forces parents first, as
            // `Skeleton::UpdateWorldTransform` needs, and rules out cycles, even a bone that names
            // itself.
            bone.parent = parent.empty() ? -1 : data.FindBone(parent);
            if (!parent.empty() && bone.parent < 0)
                Fail(fmt::format("bone \"{}\": parent \"{}\" must come before it", bone.name, parent));
            bone.x = Number(b, "x", 0);
            bone.y = Number(b, "y", 0);
            bone.rotation = Number(b, "rotation", 0);
            bone.scaleX = Number(b, "scaleX", 1);
            bone.scaleY = Number(b, "scaleY", 1);
            // The place in this list is the index that child bones, slots and timelines store, so
            // bones must not be reordered afterwards.
            data.boneList.push_back(std::move(bone));
        }
    }

    void Slots(const Json& list)
    {
        for (const Json& s : list) {
            RequireObject(s, "a slot");
            SlotData slot;
            slot.name = Text(s, "name");
            if (slot.name.empty() || data.FindSlot(slot.name) >= 0)
                Fail(fmt::format("slot \"{}\" has no name or is named twice", slot.name));
            // A missing "bone" reads as an empty text, which no bone can have as its name, so it
            // ends in the same fault.
            slot.bone = data.FindBone(Text(s, "bone"));
            if (slot.bone < 0)
                Fail(fmt::format("slot \"{}\": no bone \"{}\"", slot.name, Text(s, "bone")));
            // Kept as a name and not checked here, since the skins are read later and each may
            // give it a different picture.
            slot.attachment = Text(s, "attachment");
            slot.color = ColorOf(s, "color");
            data.slotList.push_back(std::move(slot));
        }
    }

    std::shared_ptr<const Attachment> AttachmentOf(const std::string& name, const Json& a)
    {
        if (!a.is_object())
            Fail(fmt::format("attachment \"{}\" must be an object", name));
        auto out = std::make_shared<Attachment>();
        out->name = name;
        // The prefix is joined as it stands, so it must bring its own slash: "cats/" and an
        // attachment "ear" that names no picture give "cats/ear".
        out->picture = picturePrefix + Text(a, "picture", name);
        // Without a lookup the sprite stays null, and `SkeletonInstance::Draw` skips such
        // attachments.
        out->sprite = lookup ? lookup(out->picture) : nullptr;
        out->x = Number(a, "x", 0);
        out->y = Number(a, "y", 0);
        out->rotation = Number(a, "rotation", 0);
        out->scaleX = Number(a, "scaleX", 1);
        out->scaleY = Number(a, "scaleY", 1);
        return out;
    }

    void Skins(const Json& skins)
    {
        // `ordered_json` keeps the file's order, so skins are listed as written.
        for (const auto& [skinName, slots] : skins.items()) {
            if (!slots.is_object())
                Fail(fmt::format("skin \"{}\" must be an object of slots", skinName));
            auto skin = std::make_shared<Skin>(skinName);
            for (const auto& [slotName, attachments] : slots.items()) {
                const int slot = data.FindSlot(slotName);
                if (slot < 0 || !attachments.is_object())
                    Fail(fmt::format("skin \"{}\": no slot \"{}\"", skinName, slotName));
                for (const auto& [attachmentName, a] : attachments.items())
                    skin->SetAttachment(slot, attachmentName, AttachmentOf(attachmentName, a));
            }
            data.skinList.push_back(skin);
            // The default skin is in the list too, so it can be found and worn by name like the
            // others.
            if (skinName == "default")
                data.defaultSkin = skin;
        }
    }

    static std::vector<BoneKey> BoneKeys(const Json& keys, bool rotate, float fallback)
    {
        std::vector<BoneKey> out;
        for (const Json& k : keys) {
            RequireObject(k, "a key");
            BoneKey key;
            key.time = Number(k, "time", 0);
            // A turn has one number, "value", kept in `a`; offsets and scales have "x" and "y".
            key.a = rotate ? Number(k, "value", fallback) : Number(k, "x", fallback);
            key.b = rotate ? 0 : Number(k, "y", fallback);
            key.curve = CurveOf(k);
            out.push_back(key);
        }
        return out;
    }

    void BoneLines(Animation& anim, const Json& bones)
    {
        using P = BoneTimeline::Property;
        static constexpr std::pair<const char*, P> kKinds[] = {
            {"rotate", P::Rotate}, {"translate", P::Translate}, {"scale", P::Scale}};
        for (const auto& [boneName, lines] : bones.items()) {
            const int bone = data.FindBone(boneName);
            if (bone < 0 || !lines.is_object())
                Fail(fmt::format("animation \"{}\": no bone \"{}\"", anim.name, boneName));
            for (const auto& [kindName, keys] : lines.items()) {
                const auto* kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                                [&](const auto& k) { return kindName == k.first; });
                if (kind == std::end(kKinds) || !keys.is_array())
                    Fail(fmt::format("animation \"{}\", bone \"{}\": unknown timeline \"{}\"", anim.name,
                                     boneName, kindName));
                const bool rotate = kind->second == P::Rotate;
                // A value left out of a key must leave the setup pose as it is. Scales multiply,
                // so theirs is 1, as 0 would shrink the bone to nothing; turns and offsets add, so
                // theirs is 0.
                const float fallback = kind->second == P::Scale ? 1.f : 0.f;
                BoneTimeline line{bone, kind->second, BoneKeys(keys, rotate, fallback)};
                CheckOrder(line.keys, anim.duration);
                anim.boneTimelines.push_back(std::move(line));
            }
        }
    }

    void SlotLines(Animation& anim, const Json& slots)
    {
        for (const auto& [slotName, lines] : slots.items()) {
            const int slot = data.FindSlot(slotName);
            if (slot < 0 || !lines.is_object())
                Fail(fmt::format("animation \"{}\": no slot \"{}\"", anim.name, slotName));
            for (const auto& [kindName, keys] : lines.items()) {
                if (!keys.is_array())
                    Fail(fmt::format("animation \"{}\", slot \"{}\": keys must be a list", anim.name,
                                     slotName));
                if (kindName == "attachment") {
                    AttachmentTimeline line{slot, {}};
                    for (const Json& k : keys) {
                        RequireObject(k, "a key");
                        // A key without a name gets an empty one, which hides the slot from then
                        // on. These keys read no curve, as a picture changes at once.
                        line.keys.push_back({Number(k, "time", 0), Text(k, "name")});
                    }
                    CheckOrder(line.keys, anim.duration);
                    anim.attachmentTimelines.push_back(std::move(line));
                } else if (kindName == "color") {
                    ColorTimeline line{slot, {}};
                    for (const Json& k : keys) {
                        RequireObject(k, "a key");
                        line.keys.push_back({Number(k, "time", 0), ColorOf(k, "color"), CurveOf(k)});
                    }
                    CheckOrder(line.keys, anim.duration);
                    anim.colorTimelines.push_back(std::move(line));
                } else {
                    Fail(fmt::format("animation \"{}\", slot \"{}\": unknown timeline \"{}\"", anim.name,
                                     slotName, kindName));
                }
            }
        }
    }

    void Animations(const Json& animations)
    {
        for (const auto& [animName, body] : animations.items()) {
            if (!body.is_object())
                Fail(fmt::format("animation \"{}\" must be an object", animName));
            Animation anim;
            anim.name = animName;
            // Timelines are read first because `CheckOrder` raises `anim.duration`; the file's own
            // "duration" can then lengthen it but not cut it. With the last key at 1.2, a
            // "duration" of 1 still gives 1.2, while 2 gives 2.
            BoneLines(anim, Member(body, "bones", Json::value_t::object));
            SlotLines(anim, Member(body, "slots", Json::value_t::object));
            // A loop may last longer than its last key, so that it rests before starting again.
            anim.duration = std::max(anim.duration, Number(body, "duration", 0));
            data.animationList.push_back(std::move(anim));
        }
    }
};

std::shared_ptr<const SkeletonData> SkeletonReader::Read(std::string_view json)
{
    auto data = std::make_shared<SkeletonData>();
    try {
        auto read = ReadJson<Json>(json);
        if (!read)
            Fail("the file " + read.error);
        const Json& root = *read.value;
        if (!root.is_object())
            Fail("the file must hold one object");
        // The picture prefix has to be known before `Skins` builds the picture names.
        Impl impl{lookup, *data, Text(root, "pictures")};
        data->skeletonName = Text(root, "name");
        impl.Bones(Member(root, "bones", Json::value_t::array));
        if (data->boneList.empty())
            Fail("a skeleton needs at least one bone");
        impl.Slots(Member(root, "slots", Json::value_t::array));
        impl.Skins(Member(root, "skins", Json::value_t::object));
        impl.Animations(Member(root, "animations", Json::value_t::object));
    } catch (const ReadError& e) {
        Log::Error("{}: {}", fileName, e.what);
        return nullptr;
    } catch (const Json::exception& e) {
        // Exceptions of the JSON library itself end the same way as the reader's own faults.
        Log::Error("{}: {}", fileName, e.what());
        return nullptr;
    }
    return data;
}

}  // namespace tov
