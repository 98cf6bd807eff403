#pragma once
#include <set>
#include <string>
#include <string_view>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include "platform/Geometry.h"

namespace pugi {
class xml_node;
}

namespace tov {

/// The attributes that an asset file sets on one component, read by name. It remembers which were
/// read, so that a misspelt attribute is reported with its file instead of silently ignored.
class Properties {
public:
    Properties(const pugi::xml_node& node, std::string file);
    ~Properties();

    bool Has(std::string_view name) const;
    bool Read(std::string_view name, std::string& out) const;
    bool Read(std::string_view name, float& out) const;
    bool Read(std::string_view name, int& out) const;
    bool Read(std::string_view name, bool& out) const;
    bool Read(std::string_view name, glm::vec2& out) const;
    bool Read(std::string_view name, glm::vec3& out) const;
    bool Read(std::string_view name, glm::vec4& out) const;
    /// "#RRGGBB", "#RRGGBBAA", or "#RRGGBB@0.6" for an alpha as a fraction.
    bool Read(std::string_view name, Color& out) const;

    const std::string& file() const { return fileName; }
    /// Logs an error naming the file for every attribute that no Read asked for.
    void ReportUnread(std::string_view component) const;
    /// Logs an error about one attribute's value.
    void Fail(std::string_view name, std::string_view why) const;

private:
    const char* Raw(std::string_view name) const;
    const pugi::xml_node* node;
    std::string fileName;
    mutable std::set<std::string, std::less<>> read;
};

/// Parses "#RRGGBB", "#RRGGBBAA" or "#RRGGBB@0.6"; false when it is none of those.
bool ParseColor(std::string_view text, Color& out);

}  // namespace tov
