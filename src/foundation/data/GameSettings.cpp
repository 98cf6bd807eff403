#include "foundation/data/GameSettings.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include <algorithm>
#include <array>
#include <map>
#include <nlohmann/json.hpp>

namespace tov {
namespace {

struct Known {
    std::string_view key;
    std::string_view builtIn;
};

// With no content server the game plays on its packaged tables; with no remote configuration, on
// its defaults. Without an invitation link or a support address, sharing and the support mail say
// on screen that they are not set up.
constexpr std::array kKnown {
    Known { GameSettings::contentServer, "" },
    Known { GameSettings::remoteConfig, "" },
    Known { GameSettings::inviteLink, "" },
    Known { GameSettings::supportMail, "" },
};

const Known* Find(std::string_view key)
{
    const auto it = std::find_if(kKnown.begin(), kKnown.end(), [&](const Known& k) { return k.key == key; });
    return it == kKnown.end() ? nullptr : &*it;
}

std::map<std::string, std::string, std::less<>>& Values()
{
    static std::map<std::string, std::string, std::less<>> values;
    return values;
}

} // namespace

std::string GameSettings::Get(std::string_view key)
{
    if (auto it = Values().find(key); it != Values().end())
        return it->second;
    const Known* known = Find(key);
    return known ? std::string(known->builtIn) : std::string();
}

bool GameSettings::Set(std::string_view key, std::string value)
{
    if (Find(key) == nullptr) {
        Log::Error("{} is not a setting", key);
        return false;
    }
    Values().insert_or_assign(std::string(key), std::move(value));
    return true;
}

bool GameSettings::LoadText(std::string_view text, std::string_view fileName)
{
    // A settings file is a handful of flat texts.
    constexpr JsonLimits limits{size_t(1) << 20, 4};
    const auto read = ReadJson<nlohmann::json>(text, limits);
    if (!read || !read.value->is_object()) {
        Log::Error("{}: the settings file {}; the settings keep their values", fileName,
                   read ? std::string("is not a JSON object") : read.error);
        return false;
    }
    const nlohmann::json& json = *read.value;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string())
            Log::Error("{}: the setting {} is not a text", fileName, key);
        else
            Set(key, value.get<std::string>());
    }
    return true;
}

void GameSettings::Reset()
{
    Values().clear();
}

} // namespace tov
