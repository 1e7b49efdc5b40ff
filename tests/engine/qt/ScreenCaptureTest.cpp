/*
 * Captures a rendered scene as PNG and JPEG, in memory and in files, then decodes the result and
 * compares it with the renderer's image. The capture object shares the fixture's renderer, so a
 * graphic added by a test must show up in the next capture although no frame has run. A screen of
 * size zero is the failing case, seen as empty bytes, a false return and a log line.
 */
#include "SceneFixture.h"

#include "engine/log/LogCapture.h"
#include "engine/qt/ImageCodec.h"
#include "engine/qt/ScreenCapture.h"

#include <QTemporaryDir>

namespace engine::qt {
namespace {

using testing::Red;

class ScreenCaptureTest : public testing::SceneFixture {
protected:
    ScreenCapture capture_{renderer_};
};

TEST_F(ScreenCaptureTest, PngHoldsWhatIsOnScreenIncludingPendingChanges)
{
    SolidImage("red", *root_, 0, 0, 50, 100, Red); // not drawn yet: capture brings it up to date
    const auto png = capture_.CapturePng();
    const auto decoded = ImageCodec::Decode(png);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->width, Width);
    ASSERT_EQ(decoded->height, Height);
    const QImage back = ImageCodec::ToImage(*decoded);
    EXPECT_EQ(back, renderer_.Image().convertToFormat(QImage::Format_RGBA8888));
    EXPECT_EQ(back.pixelColor(10, 10), testing::QRed);
    // The red image ends at x = 50, so x = 150 shows the black background.
    EXPECT_EQ(back.pixelColor(150, 10), testing::QBlack);
}

TEST_F(ScreenCaptureTest, SavesPngAndJpegFiles)
{
    SolidImage("red", *root_, 0, 0, Width, Height, Red);
    QTemporaryDir dir;
    const std::string png = dir.filePath("screen.png").toStdString();
    const std::string jpg = dir.filePath("screen.jpg").toStdString();
    ASSERT_TRUE(capture_.SavePng(png));
    ASSERT_TRUE(capture_.SaveJpeg(jpg, 90));
    for (const std::string& path : {png, jpg}) {
        const auto loaded = ImageCodec::Load(path);
        ASSERT_TRUE(loaded) << path;
        EXPECT_EQ(loaded->width, Width);
        // JPEG is lossy, so a pure red pixel may come back a few levels off; the tolerance of 3
        // lets one check serve both formats.
        EXPECT_NEAR(loaded->rgba[0], 255, 3) << path;
        EXPECT_NEAR(loaded->rgba[1], 0, 3) << path;
    }
    const auto jpeg = capture_.CaptureJpeg(80);
    ASSERT_GE(jpeg.size(), 2u);
    // FF D8 is the marker that starts a JPEG stream.
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
}

TEST_F(ScreenCaptureTest, EmptyScreenGivesNothingAndSaysSo)
{
    scene_.SetScreenSize({0, 0});
    LogCapture log;
    EXPECT_TRUE(capture_.CapturePng().empty());
    QTemporaryDir dir;
    EXPECT_FALSE(capture_.SavePng(dir.filePath("none.png").toStdString()));
    ASSERT_FALSE(log.Texts().empty());
    EXPECT_EQ(log.Texts().front(), "Screen capture: nothing has been drawn yet");
}

} // namespace
} // namespace engine::qt
