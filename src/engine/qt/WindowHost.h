#pragma once

#include "engine/qt/KeyInput.h"
#include "engine/reactive/Disposable.h"
#include "engine/scene/Vector2.h"

#include <QRasterWindow>

#include <functional>
#include <map>

namespace engine {
class Scene;
}

namespace engine::qt {

class SceneRenderer;

// The app's window: shows the renderer's image and feeds the window's input to the scene.
// Mouse buttons are pointers -1 (left), -2 (right) and -3 (middle); touches are fingers 0, 1, ...
// (the lowest free number while they are down); the wheel scrolls in notches, positive y down. Positions are in screen pixels, y up. The size of
// the window (in device pixels) is the scene's screen size. At the end of every scheduler frame the
// window redraws the scene if it changed. Main thread only.
class WindowHost : public QRasterWindow {
public:
    using KeyHandler = std::function<void(const KeyInput&)>;

    WindowHost(Scene& scene, SceneRenderer& renderer);
    ~WindowHost() override;

    // Receives every key press and release; Escape arrives as KeyInput::Key::Back.
    void SetKeyHandler(KeyHandler handler) { keyHandler_ = std::move(handler); }

    // Renders the scene if it changed and schedules a repaint when it did; nothing while the gate
    // says no (power saving).
    void Present();
    void SetPresentGate(std::function<bool()> gate) { presentGate_ = std::move(gate); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void UpdateScreenSize();
    // Window position (logical pixels, y down) to screen pixels (y up).
    Vector2 ToScreen(const QPointF& position) const;
    int FingerFor(int touchId);
    void CancelTouches();

    Scene& scene_;
    SceneRenderer& renderer_;
    KeyHandler keyHandler_;
    std::function<bool()> presentGate_;
    std::map<int, int> fingers_; // Qt touch point id -> finger number
    Subscription presentHook_;
};

} // namespace engine::qt
