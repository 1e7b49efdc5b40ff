/*
 * Renders SVG text and files into images of a requested size and checks the outcome by pixel
 * colour, or by a null image plus log entries when the input is unusable.
 */
#include "QtTestApp.h"

#include "engine/log/LogCapture.h"
#include "engine/qt/SvgRasterizer.h"

#include <gtest/gtest.h>

#include <QColor>

namespace engine::qt {
namespace {

// A 24x24 icon: red on the left half, nothing on the right.
constexpr const char* LeftHalfRed = R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">
<rect x="0" y="0" width="12" height="24" fill="#ff0000"/></svg>)";

TEST(SvgRasterizer, ScalesTheDocumentToTheAskedSize)
{
    testing::TestPlatform();
    // The 24x24 document is stretched by 4 across and by 2 down, without keeping its aspect. The
    // red edge at 12 therefore lands on x = 48: column 47 is still red and column 49 is
    // transparent.
    const QImage image = SvgRasterizer::RenderData(LeftHalfRed, QSize(96, 48));
    ASSERT_EQ(image.size(), QSize(96, 48));
    EXPECT_EQ(image.pixelColor(10, 24), QColor(255, 0, 0, 255));
    EXPECT_EQ(image.pixelColor(47, 2), QColor(255, 0, 0, 255));
    EXPECT_EQ(image.pixelColor(49, 24).alpha(), 0);
    EXPECT_EQ(image.pixelColor(95, 47).alpha(), 0);
}

TEST(SvgRasterizer, FailuresAreNullImagesWithAReason)
{
    testing::TestPlatform();
    LogCapture log;
    EXPECT_TRUE(SvgRasterizer::RenderData("<not svg", QSize(8, 8)).isNull());
    EXPECT_TRUE(SvgRasterizer::RenderData(LeftHalfRed, QSize(0, 8)).isNull());
    EXPECT_TRUE(SvgRasterizer::RenderFile("/nonexistent/icon.svg", QSize(8, 8)).isNull());
    // A lower bound, so a failure may log more than one line.
    EXPECT_GE(log.Texts().size(), 3u);
}

} // namespace
} // namespace engine::qt
