/*
 * Connects a Qt window to a scene in both directions. Input events are translated into the scene's
 * pointer numbers and bottom-up pixel coordinates and passed on at once, while keys go to a
 * handler set from outside. Output runs from the scheduler's end of frame through Present, which
 * asks for a repaint, to paintEvent, which only copies the finished image. The scene's screen size
 * is set on resize, and the conversion of every pointer position depends on it.
 */
#include "engine/qt/WindowHost.h"

#include "engine/qt/KeyMapping.h"
#include "engine/qt/SceneRenderer.h"
#include "engine/scene/Scene.h"

#include <QInputDevice>
#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>
#include <QWheelEvent>

#include <set>

namespace engine::qt {

namespace {

// Gives each supported button its negative pointer number, which cannot collide with fingers
// counted from 0. The 0 for other buttons means "none", yet it is also the first finger's number,
// so callers must drop it before it reaches the scene.
int PointerForButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return -1;
    case Qt::RightButton:
        return -2;
    case Qt::MiddleButton:
        return -3;
    default:
        return 0;
    }
}

// Touch screens report through touchEvent; the mouse events a system makes up from them would
// press twice.
bool FromTouch(const QMouseEvent& event)
{
    return event.device() != nullptr && event.device()->type() == QInputDevice::DeviceType::TouchScreen;
}

} // namespace

WindowHost::WindowHost(Scene& scene, SceneRenderer& renderer)
    : scene_(scene), renderer_(renderer)
{
    // The callback captures this, so the subscription must not outlive the window. It is the last
    // member declared and therefore the first destroyed, which ends the callback before the other
    // members go. Scene and renderer are held by reference and must outlive the window.
    presentHook_ = scene_.GetScheduler().EveryEndOfFrame([this] { Present(); });
}

WindowHost::~WindowHost() = default;

void WindowHost::Present()
{
    if (presentGate_ && !presentGate_()) {
        return;
    }
    // update() only queues a repaint; Qt calls paintEvent later, so the image has to stay
    // available in the renderer until then.
    if (renderer_.Render()) {
        update();
    }
}

void WindowHost::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QImage& image = renderer_.Image();
    // Before the first rendered frame there is nothing to show, so the window is painted black
    // instead of being left undefined.
    if (image.isNull()) {
        painter.fillRect(QRect(QPoint(0, 0), size()), Qt::black);
        return;
    }
    // The target is in logical pixels, so the image is scaled to fill the window. At a device
    // pixel ratio of 2, a 1600x1200 image drawn into an 800x600 window maps pixel for pixel.
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size())), image);
}

void WindowHost::resizeEvent(QResizeEvent*)
{
    UpdateScreenSize();
}

void WindowHost::UpdateScreenSize()
{
    // A window of 800x600 at a ratio of 1.5 gives the scene a screen of 1200x900.
    const QSize pixels = size() * devicePixelRatio();
    scene_.SetScreenSize(Vector2(static_cast<float>(pixels.width()), static_cast<float>(pixels.height())));
}

Vector2 WindowHost::ToScreen(const QPointF& position) const
{
    const QPointF pixels = position * devicePixelRatio();
    // The flip uses the scene's own screen height, so it is right only once a resize has set it.
    // With a height of 900 and a ratio of 1.5, a y of 100 becomes 150 and then 750.
    return {static_cast<float>(pixels.x()), scene_.ScreenSize().y - static_cast<float>(pixels.y())};
}

void WindowHost::mousePressEvent(QMouseEvent* event)
{
    const int pointer = PointerForButton(event->button());
    if (FromTouch(*event) || pointer == 0) {
        event->ignore();
        return;
    }
    scene_.PointerDown(pointer, ToScreen(event->position()));
    event->accept();
}

void WindowHost::mouseMoveEvent(QMouseEvent* event)
{
    if (FromTouch(*event)) {
        event->ignore();
        return;
    }
    const Vector2 position = ToScreen(event->position());
    // One mouse move can belong to several pointers: each held button that has a number gets its
    // own move at the same position. With no such button down the scene hears nothing.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (event->buttons().testFlag(button)) {
            scene_.PointerMove(PointerForButton(button), position);
        }
    }
    event->accept();
}

void WindowHost::mouseReleaseEvent(QMouseEvent* event)
{
    const int pointer = PointerForButton(event->button());
    if (FromTouch(*event) || pointer == 0) {
        event->ignore();
        return;
    }
    scene_.PointerUp(pointer, ToScreen(event->position()));
    event->accept();
}

int WindowHost::FingerFor(int touchId)
{
    if (auto it = fingers_.find(touchId); it != fingers_.end()) {
        return it->second;
    }
    // Qt's touch ids can be arbitrary, so a new touch takes the smallest number not in use. With
    // fingers 0 and 2 down, the next touch becomes 1.
    std::set<int> used;
    for (const auto& entry : fingers_) {
        used.insert(entry.second);
    }
    int finger = 0;
    while (used.count(finger) != 0) {
        ++finger;
    }
    fingers_.emplace(touchId, finger);
    return finger;
}

void WindowHost::CancelTouches()
{
    for (const auto& [id, finger] : fingers_) {
        scene_.PointerCancel(finger);
    }
    // The entries go only after the scene has been told, because the loop reads the finger numbers
    // from them.
    fingers_.clear();
}

void WindowHost::touchEvent(QTouchEvent* event)
{
    if (event->type() == QEvent::TouchCancel) {
        CancelTouches();
        event->accept();
        return;
    }
    for (const QEventPoint& point : event->points()) {
        // A top-level window's scene is the window itself.
        const Vector2 position = ToScreen(point.scenePosition());
        switch (point.state()) {
        case QEventPoint::Pressed:
            scene_.PointerDown(FingerFor(point.id()), position);
            break;
        case QEventPoint::Updated:
            // Moves and releases look the id up instead of calling FingerFor, so a touch that was
            // never pressed here, or was already cancelled, does not create a finger.
            if (auto it = fingers_.find(point.id()); it != fingers_.end()) {
                scene_.PointerMove(it->second, position);
            }
            break;
        case QEventPoint::Released:
            if (auto it = fingers_.find(point.id()); it != fingers_.end()) {
                scene_.PointerUp(it->second, position);
                // Erasing frees the number for the next touch, so it must follow PointerUp, which
                // still reads it from the entry.
                fingers_.erase(it);
            }
            break;
        default:
            break;
        }
    }
    event->accept();
}

void WindowHost::wheelEvent(QWheelEvent* event)
{
    constexpr float NotchAngle = 120; // eighths of a degree in one wheel notch
    const QPoint angle = event->angleDelta();
    // Qt's angle is positive when the wheel turns away from the user, hence the negated y: an
    // angle of 240 becomes -2 notches. Fine-grained wheels give fractions, such as 30 becoming
    // -0.25.
    scene_.Scroll(ToScreen(event->position()),
                  Vector2(static_cast<float>(angle.x()) / NotchAngle, -static_cast<float>(angle.y()) / NotchAngle));
    event->accept();
}

void WindowHost::keyPressEvent(QKeyEvent* event)
{
    // Calling an empty std::function throws, so keys are dropped until a handler is set. Presses
    // and releases take the same route, and the handler has to tell them apart.
    if (keyHandler_) {
        keyHandler_(KeyMapping::FromEvent(*event));
    }
    event->accept();
}

void WindowHost::keyReleaseEvent(QKeyEvent* event)
{
    if (keyHandler_) {
        keyHandler_(KeyMapping::FromEvent(*event));
    }
    event->accept();
}

} // namespace engine::qt
