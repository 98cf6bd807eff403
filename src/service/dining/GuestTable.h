#pragma once
#include <functional>
#include <string>
#include <vector>
#include <glm/vec3.hpp>
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tov {

struct Sprite;
struct GuestTableJson;
class SpriteRenderer;
class Table;

/// Where an unlock box for new tables goes, and what opening it switches on.
struct AddTableData {
    glm::vec3 centerPos{0, 0, 0};
    std::function<void()> addTableAction;
};

/// A group of dining tables drawn as one picture, which grows as its tables open.
class GuestTable : public Component {
public:
    /// Builds the group from its layout record. A record without pictures is a content error
    /// (logged); the group is still built and shows nothing.
    void Load(const GuestTableJson& json);
    /// Readies the group after the room is loaded: hides it and binds its tables.
    void Init();

    const std::vector<Table*>& GetTables() const { return tableList; }
    /// Switches on the group's tables of this unlock index at once.
    void LoadTable(int _index);
    bool InitCheckTable(int _index) const;
    /// The box point and the deferred switch-on of this unlock index's tables.
    AddTableData InitTable(int _index);
    /// Shows picture i, held to the list.
    void ChangeTableResource(int _i);
    Table& MakeTable();
    static const Sprite* GetGuestTableSprite(const std::string& name);

    int CurrentTableImageIndex() const { return currentTableImageIndex; }
    SpriteRenderer* Renderer() const;
    size_t PictureCount() const { return tableSprites.size(); }

private:
    void SwitchOn(size_t i);

    std::vector<Table*> tableList;
    Ref<SpriteRenderer> sr;
    int currentTableImageIndex = 0;
    std::vector<const Sprite*> tableSprites;
};

}  // namespace tov
