/*
 * Reports a broken fuzz property on stderr and aborts the process.
 */
#include "fuzz/Targets.h"

#include <cstdio>
#include <cstdlib>

namespace tlp::fuzz {

void broken(const char* what)
{
    std::fprintf(stderr, "fuzz property broken: %s\n", what);
    std::abort();
}

} // namespace tlp::fuzz
