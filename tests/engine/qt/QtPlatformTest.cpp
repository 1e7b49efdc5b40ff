/*
 * Checks QtPlatform's URL opening, clipboard and screen figures. The URL tests build a platform of
 * their own with a handler in place of the desktop, so they see which URLs get through and can
 * choose the answer; the rest use the shared one from TestPlatform().
 */
#include "QtTestApp.h"

#include <gtest/gtest.h>

#include <QColor>

#include <string>
#include <vector>

namespace engine::qt {
namespace {

using testing::TestPlatform;

struct UrlCase {
    std::string url;
    bool opened;
};

class OpenUrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(OpenUrlTest, OpensOnlyWebAndMailUrls)
{
    TestPlatform();
    // Declared before the platform, whose handler holds a reference to it.
    std::vector<QUrl> seen;
    QtPlatform platform(QtPlatform::Display::Offscreen, [&](const QUrl& url) {
        seen.push_back(url);
        return true;
    });

    // The handler accepts whatever reaches it, so a false result can only come from OpenUrl
    // itself.
    EXPECT_EQ(platform.OpenUrl(GetParam().url), GetParam().opened);
    if (GetParam().opened) {
        ASSERT_EQ(seen.size(), 1u);
        // FullyEncoded keeps %20 as it is; the default form would show a space and not match.
        EXPECT_EQ(seen.front().toString(QUrl::FullyEncoded).toStdString(), GetParam().url);
    } else {
        EXPECT_TRUE(seen.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, OpenUrlTest,
    ::testing::Values(UrlCase{"https://example.com/support?a=1&b=two%20words", true},
        UrlCase{"http://example.com/", true},
        UrlCase{"mailto:support@example.com", true},
        UrlCase{"file:///etc/passwd", false},
        UrlCase{"javascript:alert(1)", false},
        UrlCase{"smb://host/share", false},
        UrlCase{"https://", false},
        UrlCase{"mailto:", false},
        UrlCase{"", false},
        UrlCase{"just some words", false}));

TEST(OpenUrl, SchemeIsCaseInsensitive)
{
    TestPlatform();
    QtPlatform platform(QtPlatform::Display::Offscreen, [](const QUrl&) { return true; });
    EXPECT_TRUE(platform.OpenUrl("HTTPS://example.com/"));
}

TEST(OpenUrl, ReportsWhenTheDesktopDoesNotOpenIt)
{
    TestPlatform();
    QtPlatform platform(QtPlatform::Display::Offscreen, [](const QUrl&) { return false; });
    EXPECT_FALSE(platform.OpenUrl("https://example.com/"));
}

TEST(Clipboard, TextRoundTripKeepsUnicode)
{
    auto& platform = TestPlatform();
    const std::string text = "Grüße — 日本 ✓";
    platform.SetClipboardText(text);
    EXPECT_EQ(platform.ClipboardText(), text);
}

TEST(Clipboard, ImageRoundTrip)
{
    auto& platform = TestPlatform();
    QImage image(3, 2, QImage::Format_RGBA8888);
    image.fill(QColor(10, 200, 30, 255));
    // The odd pixel sits in the last column and row, so a flipped image would fail.
    image.setPixelColor(2, 1, QColor(255, 0, 0, 255));
    platform.SetClipboardImage(image);

    const QImage back = platform.ClipboardImage().convertToFormat(QImage::Format_RGBA8888);
    ASSERT_EQ(back.size(), image.size());
    EXPECT_EQ(back.pixelColor(0, 0), QColor(10, 200, 30, 255));
    EXPECT_EQ(back.pixelColor(2, 1), QColor(255, 0, 0, 255));
}

TEST(Screen, OffscreenHasASizeAndDensity)
{
    auto& platform = TestPlatform();
    EXPECT_TRUE(platform.Offscreen());
    const ScreenMetrics screen = platform.Screen();
    EXPECT_GT(screen.width, 0);
    EXPECT_GT(screen.height, 0);
    EXPECT_GT(screen.dpi, 0);
    EXPECT_GT(screen.devicePixelRatio, 0);
    // 160 dpi counts as density 1, so 320 dpi gives 2.
    EXPECT_DOUBLE_EQ(screen.density, screen.dpi / 160.0);
}

} // namespace
} // namespace engine::qt
