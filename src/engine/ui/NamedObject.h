#pragma once
#include <string_view>
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace tov {

/// The object that a component's attribute names below its own object: a path ("list/content")
/// or the first object of that name at any depth. Logs and gives null when there is none.
inline GameObject* FindNamedBelow(const GameObject& from, std::string_view name, std::string_view what)
{
    if (name.empty())
        return nullptr;
    GameObject* found = name.find('/') != std::string_view::npos ? from.Find(name) : from.FindDeep(name);
    if (found == nullptr)
        Log::Error("{}: no object {} for the {}", from.Path(), name, what);
    return found;
}

}  // namespace tov
