#include "app/ProgVersion.h"

#include <gtest/gtest.h>

TEST(AppProgVersion, BuildNumberHasAtLeastFourDigits)
{
    EXPECT_EQ(tlp::FormatProgVersion(3, 29, 23, 517), "3.29.23.0517");
    EXPECT_EQ(tlp::FormatProgVersion(1, 0, 0, 1), "1.0.0.0001");
    EXPECT_EQ(tlp::FormatProgVersion(2, 1, 0, 12345), "2.1.0.12345");
    EXPECT_TRUE(tlp::GetProgVersion().count(QLatin1Char('.')) == 3);
}
