#pragma once
#include <string>
#include <string_view>

namespace tov {

/// A value made safe to stand as one part of a link (a query value, a file name in a path): every
/// byte but the letters, digits and "-._~" is written as %XX, so that no value can add a query, a
/// fragment or a folder to the link it is put in.
std::string EscapeUrlComponent(std::string_view text);

}  // namespace tov
