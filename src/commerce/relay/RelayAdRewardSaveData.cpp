/*
 * Stamps a new relay section with the current UTC time, from the platform clock or else the system
 * clock.
 */
#include "commerce/relay/RelayAdRewardSaveData.h"
#include <chrono>
#include <cmath>
#include <fmt/chrono.h>
#include "platform/Device.h"
#include "platform/Platform.h"

namespace tov {
namespace {

double NowUtc()
{
    if (const IClock* clock = Platform::Get().clock)
        return clock->NowUtc();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

RelayAdRewardSaveData::RelayAdRewardSaveData()
{
    // Whole seconds keep a fraction out of the %S field.
    const std::chrono::sys_seconds now{std::chrono::seconds(int64_t(std::floor(NowUtc())))};
    currentDate = fmt::format("{:%m/%d/%Y %H:%M:%S}", now);
}

}  // namespace tov
