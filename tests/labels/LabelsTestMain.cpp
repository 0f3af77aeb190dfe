// GoogleTest entry with the program's application object.
#include "app/Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    tlp::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
