#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Skin.h"
#include "platform/Geometry.h"

namespace tov {

struct Sprite;

/// A bone of the setup pose, in the reference pixels of its parent's frame; rotations are degrees,
/// counter-clockwise. Bones come parents first, so a pose is worked out in one pass.
struct BoneData {
    std::string name;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

/// A place for one picture on a bone. Slots are listed in their draw order, back to front.
struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  ///< shown in the setup pose; empty for none
    Color color = Color::White();
};

/// A picture placed on a slot's bone: its pivot at (x, y), turned and scaled in the bone's frame.
struct Attachment {
    std::string name;
    std::string picture;  ///< resource name of the sprite
    const Sprite* sprite = nullptr;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

/// The shared, read-only description of a skeleton: bones, slots, skins and animations, read from
/// our JSON format (see docs/content-formats.md, "Skeletons"). Every skeleton made from it shares it.
class SkeletonData {
public:
    /// Finds the sprite of a picture name; the game passes the resources, tests their own sprites.
    using PictureLookup = std::function<const Sprite*(std::string_view)>;

    /// Reads a skeleton from JSON text. On any fault it logs an error naming `file` and gives null.
    static std::shared_ptr<const SkeletonData> Parse(std::string_view json, const std::string& file,
                                                     const PictureLookup& pictures);

    const std::string& name() const { return skeletonName; }
    const std::vector<BoneData>& bones() const { return boneList; }
    const std::vector<SlotData>& slots() const { return slotList; }
    const std::vector<std::shared_ptr<const Skin>>& skins() const { return skinList; }
    const std::vector<Animation>& animations() const { return animationList; }

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    /// The data's own skin of that name, or null.
    std::shared_ptr<const Skin> FindSkin(std::string_view name) const;
    /// The skin named "default", or null.
    const std::shared_ptr<const Skin>& DefaultSkin() const { return defaultSkin; }
    const Animation* FindAnimation(std::string_view name) const;

private:
    friend class SkeletonReader;
    std::string skeletonName;
    std::vector<BoneData> boneList;
    std::vector<SlotData> slotList;
    std::vector<std::shared_ptr<const Skin>> skinList;
    std::shared_ptr<const Skin> defaultSkin;
    std::vector<Animation> animationList;
};

}  // namespace tov
