#pragma once
// One fuzz input through the template reader, the writer and a preparation
// without data. Shared by the libFuzzer target and the corpus test.

#include <cstddef>
#include <cstdint>

namespace tlp::report {

void fuzzTemplateReader(const uint8_t* data, size_t size);

} // namespace tlp::report
