// libFuzzer entry; TLP_FUZZ_TARGET names one of the entries in Targets.h.
#include "fuzz/Targets.h"

#include <QGuiApplication>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Fonts, text layout and images need a GUI application; no window opens.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char name[] = "fuzz";
    static char* qtArgv[] = {name, nullptr};
    static QGuiApplication app(qtArgc, qtArgv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tlp::fuzz::TLP_FUZZ_TARGET(data, size);
    return 0;
}
