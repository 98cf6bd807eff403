#pragma once
#include <string>
#include <string_view>
#include "engine/core/Properties.h"
#include "engine/tween/Ease.h"

namespace tov {

// Reads an ease by its name ("OutBack"); an unknown name is reported with its file.
inline void ReadEase(const Properties& props, std::string_view name, Ease& out)
{
    std::string text;
    if (props.Read(name, text) && !ParseEase(text, out))
        props.Fail(name, "is not the name of an ease");
}

}  // namespace tov
