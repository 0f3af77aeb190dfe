// libFuzzer entry for the template reader.
#include "fuzz/TemplateReaderFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tlp::report::fuzzTemplateReader(data, size);
    return 0;
}
