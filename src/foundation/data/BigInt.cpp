/*
 * Converts between decimal text and unbounded integers, reading the digits in chunks to keep the
 * number of big multiplications low.
 */
#include "foundation/data/BigInt.h"
#include <algorithm>
#include <cstdint>

namespace tov {
namespace {
// Digits taken at a time: eighteen always fit in 64 bits.
constexpr size_t chunkDigits = 18;
}

std::optional<BigInt> ParseBigInt(std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    BigInt value = 0;
    while (!text.empty()) {
        const size_t take = std::min(chunkDigits, text.size());
        uint64_t chunk = 0;
        uint64_t scale = 1;
        for (const char c : text.substr(0, take)) {
            if (c < '0' || c > '9')
                return std::nullopt;
            chunk = chunk * 10 + uint64_t(c - '0');
            scale *= 10;
        }
        // `scale` is ten to the number of digits taken, so a short last chunk shifts correctly: 20
        // digits are read as 18 and then 2, the second step being value * 100 + chunk.
        value = value * scale + chunk;
        text.remove_prefix(take);
    }
    return negative ? BigInt(-value) : value;
}

std::string ToDecimalText(const BigInt& value)
{
    return value.str();
}

}  // namespace tov
