// Cost of the 16.16 primitives every subsystem leans on.
#include "engine/core/FixedMath.h"
#include "engine/core/Vector2.h"

#include <benchmark/benchmark.h>

static void BM_Sine(benchmark::State& state)
{
    il::Fixed angle = il::Fixed::FromRaw(12345);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(il::sin(angle));
        angle += il::Fixed::FromRaw(0x13579);
    }
}
BENCHMARK(BM_Sine);

static void BM_Vector2Magnitude(benchmark::State& state)
{
    il::Vector2 v(il::Fixed(3), il::Fixed(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(v.magnitude());
}
// 4 takes the exact path, 400 the integer path.
BENCHMARK(BM_Vector2Magnitude)->Arg(4)->Arg(400);
