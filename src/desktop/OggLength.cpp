#include "desktop/OggLength.h"
#include <cstdint>

namespace tov::desktop {
namespace {

constexpr std::string_view kPageMark = "OggS";
constexpr size_t kGranuleAt = 6; // in a page header: the 64-bit position after the page's samples
constexpr size_t kSegmentCountAt = 26; // in a page header: how many lacing values follow
constexpr size_t kPageHeaderSize = 27;
constexpr std::string_view kIdentification = "\x01vorbis";
constexpr size_t kRateAt = 12; // in the identification packet: the 32-bit sample rate

uint64_t ReadLittle(std::string_view bytes, size_t at, int count)
{
    uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | uint8_t(bytes[at + size_t(i)]);
    return value;
}

}  // namespace

double OggVorbisLength(std::string_view bytes)
{
    if (!bytes.starts_with(kPageMark) || bytes.size() < kPageHeaderSize)
        return 0;
    const size_t packetAt = kPageHeaderSize + uint8_t(bytes[kSegmentCountAt]);
    if (bytes.size() < packetAt + kRateAt + 4
        || bytes.substr(packetAt, kIdentification.size()) != kIdentification)
        return 0;
    const uint64_t rate = ReadLittle(bytes, packetAt + kRateAt, 4);
    const size_t last = bytes.rfind(kPageMark);
    if (rate == 0 || bytes.size() < last + kPageHeaderSize)
        return 0;
    const uint64_t samples = ReadLittle(bytes, last + kGranuleAt, 8);
    // A position of all ones marks a page on which no packet ends: not a real length.
    if (samples == UINT64_MAX)
        return 0;
    return double(samples) / double(rate);
}

}  // namespace tov::desktop
