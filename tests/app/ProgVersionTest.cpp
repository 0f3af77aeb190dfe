/*
 * Tests FormatProgVersion and GetProgVersion. The version text joins major, minor and release as
 * they are, and pads the build number with zeros to at least four digits. GetProgVersion must
 * equal that format applied to the project version and build number defined for the build.
 */
#include "app/ProgVersion.h"

#include <QStringList>
#include <gtest/gtest.h>

// Builds of fewer than four digits are padded (7 becomes 0007). 12345 keeps all five digits and 0
// becomes 0000.
TEST(AppProgVersion, BuildNumberHasAtLeastFourDigits)
{
    const struct
    {
        int major, minor, release, build;
        const char* expected;
    } cases[] = {
        {3, 29, 23, 517, "3.29.23.0517"}, {1, 0, 0, 7, "1.0.0.0007"},   {1, 0, 0, 1, "1.0.0.0001"},
        {2, 1, 0, 12345, "2.1.0.12345"},  {10, 2, 3, 0, "10.2.3.0000"}, {1, 2, 3, 9999, "1.2.3.9999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tlp::FormatProgVersion(c.major, c.minor, c.release, c.build), c.expected) << c.expected;
}

TEST(AppProgVersion, ComesFromTheProjectVersion)
{
    // The project version has four parts; the text pads the fourth.
    const QStringList parts = QStringLiteral(TLP_PROJECT_VERSION).split(QLatin1Char('.'));
    // The check needs exactly four dot-separated parts in TLP_PROJECT_VERSION. Only the first
    // three are used; the build comes from TLP_BUILD_NUMBER.
    ASSERT_EQ(parts.size(), 4) << TLP_PROJECT_VERSION;
    EXPECT_EQ(tlp::GetProgVersion(),
              tlp::FormatProgVersion(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), TLP_BUILD_NUMBER));
}
