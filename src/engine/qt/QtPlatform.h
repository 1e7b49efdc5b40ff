#pragma once

#include <QImage>
#include <QUrl>

#include <functional>
#include <memory>
#include <string>

class QGuiApplication;

namespace engine::qt {

// What the app needs to know about the screen it draws on.
struct ScreenMetrics {
    int width = 0;             // device pixels
    int height = 0;            // device pixels
    double dpi = 0;            // device pixels per inch
    double devicePixelRatio = 1; // device pixels per window-system pixel
    double density = 0;        // device pixels per density-independent pixel (dpi / 160)
};

// Owns the process's QGuiApplication (Qt allows one): creates it if none exists yet and destroys it
// with itself; borrows an existing one otherwise. Also gives the screen, the clipboard and URL opening.
// Main thread only. Destroy it before main() returns: Qt cannot end its application from a static
// destructor.
class QtPlatform {
public:
    enum class Display {
        Auto,      // a window when a display is there, offscreen otherwise
        Offscreen, // never needs a display (tests, screenshots)
    };
    // Opens a URL that passed the scheme check; returns whether the desktop took it.
    using UrlOpener = std::function<bool(const QUrl&)>;

    explicit QtPlatform(Display display = Display::Auto, UrlOpener opener = {});
    ~QtPlatform();
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    bool Offscreen() const;
    ScreenMetrics Screen() const;

    std::string ClipboardText() const;
    void SetClipboardText(const std::string& text);
    // Empty when the clipboard holds no image.
    QImage ClipboardImage() const;
    void SetClipboardImage(const QImage& image);

    // Hands the URL to the desktop as one argument (no shell). Only http, https and mailto URLs
    // are opened: anything else could start a local program. Returns false when refused or not opened.
    bool OpenUrl(const std::string& url);

    // Runs pending Qt events (window system, timers) without waiting.
    void ProcessEvents();

    // True when an X11 or Wayland display is reachable through the environment.
    static bool HasDisplay();

private:
    std::unique_ptr<QGuiApplication> ownedApp_;
    UrlOpener opener_;
};

} // namespace engine::qt
