/*
 * Keeps one process-wide Mersenne Twister that starts from a fixed seed until one of the seeding
 * functions replaces it, and draws bounded whole numbers from it.
 */
#include "base/Random.h"

#include <chrono>
#include <random>

namespace tlp {

namespace {

std::mt19937& generator()
{
    static std::mt19937 gen(5489u);
    return gen;
}

} // namespace

void seedRandomFromClock()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Folds the high half of the tick count into the low half, so both halves affect the 32-bit
    // seed.
    seedRandom(static_cast<quint32>(ticks ^ (ticks >> 32)));
}

void seedRandom(quint32 seed)
{
    generator().seed(seed);
}

int randomNumber(int range)
{
    if (range <= 0)
        return 0;
    std::uniform_int_distribution<int> dist(0, range - 1);
    return dist(generator());
}

} // namespace tlp
