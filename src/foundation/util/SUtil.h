#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <glm/vec3.hpp>
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/data/BigInt.h"
#include "platform/Geometry.h"

namespace tov {

/// The game's static toolbox: the text of money and gems, scaling money by a factor, the time stamps
/// kept in the save file, timer texts, chance tests, draw order from height, screen conversions,
/// list helpers and a few questions to the device.
class SUtil {
public:
    /// The unit suffixes by the number of whole groups of three digits: "", "a" to "z", "aa" to "cx".
    static constexpr int unitCount = 103;
    static const std::array<std::string, unitCount>& CurrencyUnits();

    /// A 64-bit date's tick: 100 nanoseconds. Save-time strings count them from 0001-01-01.
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    /// A reading of the local clock.
    using LocalTime = std::chrono::local_time<Ticks>;

    /// Money with a unit suffix: "999", "1.50a", "12.35a", "1b", "-2.50a". Zero is "0", or the
    /// localised word for free when it is a price (`buy`).
    static std::string GetMoneyText(const BigInt& money, bool buy = false);
    static std::string GetGemText(int64_t gem, bool buy = false);
    /// Money scaled by a factor and cut toward zero; 0 (and an error) for a factor that is not finite.
    static BigInt Multiply(const BigInt& money, double factor);
    /// Money divided by a divisor; 0 (and an error) for a divisor that is 0 or not finite.
    static double Divide(const BigInt& money, double divisor);
    /// Plain decimal text with an optional "-"; nothing (and an error) for any other text.
    static std::optional<BigInt> ToBigInteger(std::string_view text);

    /// Now, as the text of the save file's 64-bit date.
    static std::string GetCurrentSaveTime();
    /// The local time a save-time string holds; nothing (and an error) when the text is not one.
    static std::optional<LocalTime> GetDateTime(std::string_view saveTime);
    /// Enter minus quit, as the two local clocks read.
    static Ticks GetTimeInterval(LocalTime enter, LocalTime quit);
    static std::optional<Ticks> GetTimeInterval(std::string_view enter, std::string_view quit);

    /// "1H 2M 5S"; hours past a day keep counting ("25H ").
    static std::string GetTimeText(double seconds);
    /// "1D 2H ", "2M ", "45S", "1D 2H 4S": minutes are left out after days, and seconds are shown only
    /// when the minutes are 0.
    static std::string GetDHMTimeText(double seconds);
    /// "01h 05m "; hours past a day keep counting.
    static std::string GetHMTimeText(double seconds);

    /// True with the chance `value` (0 to 1).
    static bool RandomFunc(float value);
    /// True with `percent` percent: never for 0 or less, always for 100 or more.
    static bool RandomFunc(int percent);

    /// The draw order of a sprite at height `y`: lower sprites come in front.
    static int GetSortingLayer(float y);
    /// A world position through the main camera to output pixels, or to the viewport (0 to 1).
    static glm::vec3 GetScreenPos(glm::vec3 world);
    static glm::vec3 GetViewPortPos(glm::vec3 world);
    static glm::vec3 GetCenterPos(glm::vec3 a, glm::vec3 b) { return (a + b) * 0.5f; }
    static float GetSqrDistance(glm::vec3 from, glm::vec3 to);
    /// An opaque colour from six hexadecimal digits without "#" ("FF8800"); white and an error for
    /// any other text.
    static Color GetColorByCode(std::string_view hex);

    /// A copy of the list: a new list of the same elements in the same order.
    template <class T>
    static std::vector<T> GetList(const std::vector<T>& list)
    {
        return list;
    }
    /// An element at a random index; a default value and an error for an empty list.
    template <class T>
    static T GetListRandomValue(const std::vector<T>& list)
    {
        if (list.empty()) {
            Log::Error("GetListRandomValue: the list is empty");
            return T{};
        }
        return list[size_t(Random::Range(0, int(list.size())))];
    }

    /// True unless the device says that the internet cannot be reached.
    static bool IsNetworkConnected();
    /// The device's OS API level; 0 without a device.
    static int GetSDKVersion();
    /// A new random version-4 GUID, lower-case, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
    static std::string GetUUID();
};

}  // namespace tov
