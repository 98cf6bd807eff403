#pragma once
#include <string>
#include <vector>
#include "commerce/shop/PackageData.h"

namespace tov {

class GameObject;
class Image;
class Layout;
class Text;

/// One reward entry of a package as the shop's cards and the offer pages show it: the entry's picture
/// and, for what is counted, its amount.
struct PackageEntryCell {
    GameObject* object = nullptr;
    Image* icon = nullptr;
    Text* amount = nullptr;

    /// The cells "entries/entry1" … "entries/entryN" below `parent` in a screen's file.
    static std::vector<PackageEntryCell> BindAll(const Layout& layout, const std::string& parent, int count);
    /// Shows the cells' entries in order; a cell beyond the entries is hidden.
    static void ShowAll(std::vector<PackageEntryCell>& cells, const std::vector<PackageData::PackageItem>& items);

private:
    void Show(const PackageData::PackageItem& item);
};

}  // namespace tov
