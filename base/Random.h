#pragma once
// The program's pseudo-random generator. The program seeds it from the clock
// once at start; tests seed it with a fixed value.

#include <QtGlobal>

namespace tlp {

void seedRandomFromClock();
void seedRandom(quint32 seed);
// A whole number from 0 to range - 1 (0 when range is not positive).
int randomNumber(int range);

} // namespace tlp
