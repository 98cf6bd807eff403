#include <string>
#include <benchmark/benchmark.h>
#include "foundation/util/SUtil.h"

namespace tov {
namespace {

BigInt TenTo(int exponent) { return *ParseBigInt("1" + std::string(size_t(exponent), '0')); }

// An amount deep in the late game, in the double range: the path the main screen takes each time
// the coins change.
void MoneyTextOfALargeAmount(benchmark::State& state)
{
    const BigInt money = TenTo(int(state.range(0))) * 123457 + 987654321;
    for (auto _ : state)
        benchmark::DoNotOptimize(SUtil::GetMoneyText(money));
}
BENCHMARK(MoneyTextOfALargeAmount)->Arg(12)->Arg(80)->Arg(250);

// Beyond the double range the body comes from the digits.
void MoneyTextPastTheLastUnit(benchmark::State& state)
{
    const BigInt money = TenTo(400) * 7 + 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(SUtil::GetMoneyText(money));
}
BENCHMARK(MoneyTextPastTheLastUnit);

}  // namespace
}  // namespace tov
