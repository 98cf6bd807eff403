#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <boost/multiprecision/cpp_int.hpp>

namespace tov {

/// An unbounded signed integer for money. Expression templates are off, so `auto e = a * b` is a
/// value and not a lazy expression that changes with `a`.
using BigInt = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>,
                                             boost::multiprecision::et_off>;

/// Reads plain decimal text: an optional "-" and one or more digits, nothing else (no blanks, no
/// "+", no exponent). Leading zeros are decimal ("010" is ten). Anything else gives nothing.
std::optional<BigInt> ParseBigInt(std::string_view text);

/// The decimal text that `ParseBigInt` reads back.
std::string ToDecimalText(const BigInt& value);

}  // namespace tov
