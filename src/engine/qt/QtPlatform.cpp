/*
 * Starts Qt's GUI application, or borrows the one already running, and reaches the screen,
 * clipboard and desktop through it. The constructor settles the platform plugin before the
 * application exists; later calls go through Qt's global objects. URLs pass a scheme check before
 * they reach the opener.
 */
#include "engine/qt/QtPlatform.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>

namespace engine::qt {

namespace {

// QGuiApplication keeps references to argc and argv for its whole life.
int appArgc = 1;
char appName[] = "pva";
char* appArgv[] = {appName, nullptr};

bool IsSafeToOpen(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        return !url.host().isEmpty();
    }
    return scheme == QLatin1String("mailto") && !url.path().isEmpty();
}

} // namespace

bool QtPlatform::HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QtPlatform::QtPlatform(Display display, UrlOpener opener)
    : opener_(opener ? std::move(opener) : UrlOpener([](const QUrl& url) { return QDesktopServices::openUrl(url); }))
{
    if (QGuiApplication::instance() != nullptr) {
        return;
    }
    // Qt reads this variable while the application is constructed, so it has to be set first.
    // Offscreen overrides a value already there; Auto leaves one alone.
    if (display == Display::Offscreen || (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !HasDisplay())) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ownedApp_ = std::make_unique<QGuiApplication>(appArgc, appArgv);
}

QtPlatform::~QtPlatform() = default;

bool QtPlatform::Offscreen() const
{
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

ScreenMetrics QtPlatform::Screen() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    const double ratio = screen->devicePixelRatio();
    // At ratio 2 a 540x960 screen becomes 1080x1920, 96 dpi becomes 192 and density 192 / 160 =
    // 1.2.
    const QSize size = screen->size() * ratio;
    const double dpi = screen->logicalDotsPerInch() * ratio;
    return {size.width(), size.height(), dpi, ratio, dpi / 160.0};
}

std::string QtPlatform::ClipboardText() const
{
    return QGuiApplication::clipboard()->text().toStdString();
}

void QtPlatform::SetClipboardText(const std::string& text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

QImage QtPlatform::ClipboardImage() const
{
    return QGuiApplication::clipboard()->image();
}

void QtPlatform::SetClipboardImage(const QImage& image)
{
    QGuiApplication::clipboard()->setImage(image);
}

bool QtPlatform::OpenUrl(const std::string& url)
{
    const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    if (!parsed.isValid() || !IsSafeToOpen(parsed)) {
        return false;
    }
    return opener_(parsed);
}

void QtPlatform::ProcessEvents()
{
    QCoreApplication::processEvents();
}

} // namespace engine::qt
