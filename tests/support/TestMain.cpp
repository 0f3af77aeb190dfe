// GoogleTest entry for tests of the program's windows and pages: they run
// under the program's own application object (its error handling in
// notify(), widgets, fonts, timers) and with the window's look. Tests of the lower layers link
// QtAppEnvironment.cpp instead and keep GoogleTest's main().
#include "app/Application.h"
#include "app/MainWindow.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    tlp::Application app(argc, argv);
    tlp::TFrmMainTalomirLabelPrint::applyDefaultLook();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
