/*
 * Checks that a rendered scene really appears on an X display. The parent test starts a virtual X
 * server, reads the display number it chose, and runs this same executable again as a child whose
 * environment selects that display and the xcb platform. The child runs just the disabled test,
 * which shows the window and reads pixels back from the display. The parent then judges the child
 * by its exit status and its output.
 */
#include "SceneFixture.h"

#include "engine/qt/WindowHost.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>

#include <functional>

namespace engine::qt {
namespace {

using testing::Blue;
using testing::Red;

// Runs Qt's events until the condition holds; false if it still does not after `ms`.
bool WaitFor(const std::function<bool()>& condition, int ms = 10000)
{
    QDeadlineTimer deadline(ms);
    // The condition is tested before the deadline, so one that already holds succeeds whatever the
    // limit is.
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Run only by the test below, in a child process on the X display it started.
class XvfbWindow : public testing::SceneFixture {};

// The DISABLED_ prefix keeps an ordinary run from executing this test; the parent enables it with
// a flag and selects it by this exact name, so a rename must be made in both places.
TEST_F(XvfbWindow, DISABLED_ShowsTheSceneOnTheDisplay)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    SolidImage("left", *root_, 0, 0, 100, 100, Red);
    SolidImage("right", *root_, 100, 0, 100, 100, Blue);
    WindowHost host(scene_, renderer_);
    host.resize(Width, Height);
    host.show();
    ASSERT_TRUE(WaitFor([&] { return host.isExposed(); })) << "the window never became visible";
    const double ratio = host.devicePixelRatio();
    // The new size arrives through window events, so the scene must have taken it before the frame
    // is drawn.
    ASSERT_TRUE(WaitFor([&] { return scene_.ScreenSize() == Vector2(Width * ratio, Height * ratio); }));

    scheduler_.RunFrame(); // draws the scene and asks the window to repaint
    QImage shown;
    const bool painted = WaitFor([&] {
        // Reads the display itself, not the renderer's image. The repaint happens later than the
        // frame, so the grab is repeated until the colours match.
        shown = host.screen()->grabWindow(host.winId()).toImage();
        // The width is checked first because an early grab may be null or too small to have a
        // pixel at x = 150.
        return shown.width() >= Width && shown.pixelColor(50, 50) == testing::QRed &&
               shown.pixelColor(150, 50) == testing::QBlue;
    });
    EXPECT_TRUE(painted) << "the display does not show the rendered scene";
}

TEST(XvfbWindowHost, ShowsTheRenderedSceneOnAVirtualDisplay)
{
    testing::TestPlatform();
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty()) {
        GTEST_SKIP() << "Xvfb is not installed";
    }
    QProcess server;
    // With -displayfd 1 the server picks a free display number and writes it to its standard
    // output, so parallel runs do not fight over a fixed one.
    server.start(xvfb, {"-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp"});
    ASSERT_TRUE(server.waitForStarted(10000)) << server.errorString().toStdString();
    // Also stops waiting when the server exits, so a failed start is reported at once and not
    // after the full time.
    ASSERT_TRUE(WaitFor([&] { return server.canReadLine() || server.state() != QProcess::Running; }))
        << "Xvfb did not report its display";
    const QString display = QString::fromLatin1(server.readLine()).trimmed();
    ASSERT_FALSE(display.isEmpty()) << QString::fromLocal8Bit(server.readAllStandardError()).toStdString();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", ":" + display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert(testing::XvfbChildVariable, "1");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests", "--gtest_filter=XvfbWindow.DISABLED_ShowsTheSceneOnTheDisplay"});
    const bool finished = child.waitForFinished(60000);
    const std::string output = QString::fromLocal8Bit(child.readAll()).toStdString();
    // Both processes are stopped before the assertions on the child, since a failed ASSERT returns
    // from the test at once.
    if (!finished) {
        child.kill();
        child.waitForFinished(5000);
    }
    server.terminate();
    if (!server.waitForFinished(5000)) {
        server.kill();
        server.waitForFinished(5000);
    }

    ASSERT_TRUE(finished) << output;
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    // An exit code of 0 is not enough: gtest also returns it when the filter matches no test. This
    // line proves that one test ran and passed.
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
}

} // namespace
} // namespace engine::qt
