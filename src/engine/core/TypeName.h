#pragma once
#include <string_view>
#include <typeinfo>

namespace tov {

/// A class's name without namespace ("GameQuitPopup"), worked out once per class.
std::string_view ShortTypeName(const std::type_info& type);

template <class T>
std::string_view ClassName()
{
    return ShortTypeName(typeid(T));
}

}  // namespace tov
