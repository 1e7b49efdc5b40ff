/*
 * Drives a window host with synthetic Qt mouse, touch and key events and checks what reaches the
 * scene. Events are sent straight to the window, then a scheduler frame is run so that the scene
 * takes in the queued input; keys go to a handler and need no frame. Window positions count down
 * from the top and scene positions count up from the bottom, so expected values are flipped
 * against the 100-pixel height. The last test checks that a frame also redraws a changed scene and
 * clears its redraw flag.
 */
#include "SceneFixture.h"

#include "engine/qt/WindowHost.h"
#include "engine/scene/EventHandlers.h"
#include "engine/scene/GraphicRaycaster.h"
#include "engine/scene/PointerEventData.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTouchEvent>

#include <vector>

namespace engine::qt {
namespace {

using testing::Blue;
using testing::Red;

// Keeps the scene position of each click its object receives. Clone copies the component, so a
// clone starts with the clicks recorded so far.
class ClickRecorder : public Component, public IPointerClickHandler {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ClickRecorder>(*this); }
    void OnPointerClick(PointerEventData& data) override { clicks.push_back(data.position); }
    std::vector<Vector2> clicks;
};

class WindowHostTest : public testing::SceneFixture {
protected:
    WindowHostTest()
    {
        // Clicks are matched to objects through the raycaster on the root, so it has to be there
        // before input is sent.
        root_->AddComponent<GraphicRaycaster>();
        host_.resize(Width, Height);
        host_.show();
        // Lets the resize and show events arrive, so the scene already has the window's size when
        // the test body starts.
        QCoreApplication::processEvents();
    }

    // Window coordinates: logical pixels from the top-left.
    void SendMouse(QEvent::Type type, QPointF at, Qt::MouseButton button)
    {
        // Qt reports the buttons held after the event, so a release no longer contains the
        // released button, while a press or a drag does.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, host_.mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&host_, &event);
    }
    // Press and release are both sent before the frame runs, so a click that starts and ends
    // between two frames must still be delivered.
    void Click(QPointF at)
    {
        SendMouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
        SendMouse(QEvent::MouseButtonRelease, at, Qt::LeftButton);
        scheduler_.RunFrame();
    }
    void SendTouch(QEvent::Type type, const QList<QEventPoint>& points)
    {
        QTouchEvent event(type, &touchScreen_, Qt::NoModifier, points);
        QCoreApplication::sendEvent(&host_, &event);
    }
    void SendKey(QEvent::Type type, int key, const QString& text = {})
    {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&host_, &event);
    }

    // Refers to the scene and renderer of the base fixture, which are built before this member and
    // destroyed after it.
    WindowHost host_{scene_, renderer_};
    // A touch event needs a device to come from; this one allows 10 points at once and has 0
    // buttons.
    QPointingDevice touchScreen_{"test touch screen", 1001, QInputDevice::DeviceType::TouchScreen,
                                 QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 10, 0};
};

TEST_F(WindowHostTest, WindowSizeIsTheScreenSize)
{
    // The scene is measured in device pixels, so the window's logical size is multiplied by the
    // pixel ratio.
    EXPECT_EQ(scene_.ScreenSize().x, static_cast<float>(Width * host_.devicePixelRatio()));
    EXPECT_EQ(scene_.ScreenSize().y, static_cast<float>(Height * host_.devicePixelRatio()));
    host_.resize(120, 90);
    QCoreApplication::processEvents();
    EXPECT_EQ(scene_.ScreenSize().x, static_cast<float>(120 * host_.devicePixelRatio()));
    EXPECT_EQ(scene_.ScreenSize().y, static_cast<float>(90 * host_.devicePixelRatio()));
}

TEST_F(WindowHostTest, MouseClickReachesTheObjectUnderIt)
{
    // The clicks below compare window positions with scene positions number by number, which holds
    // only while one logical pixel is one device pixel.
    ASSERT_EQ(host_.devicePixelRatio(), 1.0);
    // Top-right and bottom-left quarters of the screen, in scene coordinates (y up).
    ClickRecorder& topRight = SolidImage("topRight", *root_, 100, 50, 100, 50, Red).Owner().AddComponent<ClickRecorder>();
    ClickRecorder& bottomLeft = SolidImage("bottomLeft", *root_, 0, 0, 100, 50, Blue).Owner().AddComponent<ClickRecorder>();
    scheduler_.RunFrame();

    Click({150, 20}); // near the window's top edge
    ASSERT_EQ(topRight.clicks.size(), 1u);
    // y is flipped: 20 from the top of a 100-pixel screen is 80 from the bottom, inside the
    // quarter that spans y 50 to 100.
    EXPECT_EQ(topRight.clicks.front(), Vector2(150, 80));
    EXPECT_TRUE(bottomLeft.clicks.empty());

    Click({30, 90});
    ASSERT_EQ(bottomLeft.clicks.size(), 1u);
    // 90 from the top becomes 100 - 90 = 10, in the bottom-left quarter.
    EXPECT_EQ(bottomLeft.clicks.front(), Vector2(30, 10));
    EXPECT_EQ(topRight.clicks.size(), 1u);
}

TEST_F(WindowHostTest, MouseButtonsArePointersAndMovesNeedAButton)
{
    SendMouse(QEvent::MouseButtonPress, {10, 10}, Qt::RightButton);
    scheduler_.RunFrame();
    ASSERT_EQ(scene_.Touches().size(), 1u);
    // The right button appears as a touch with a negative id, which cannot clash with finger
    // numbers counted from 0.
    EXPECT_EQ(scene_.Touches()[0].fingerId, -2);

    SendMouse(QEvent::MouseMove, {20, 10}, Qt::RightButton); // still held
    scheduler_.RunFrame();
    ASSERT_EQ(scene_.Touches().size(), 1u);
    EXPECT_EQ(scene_.Touches()[0].position, Vector2(20, 90));

    SendMouse(QEvent::MouseButtonRelease, {20, 10}, Qt::RightButton);
    scheduler_.RunFrame();
    // A touch may still be listed in the frame that reports its end, so the list is expected to be
    // empty after one more frame.
    scheduler_.RunFrame();
    EXPECT_TRUE(scene_.Touches().empty());

    // A move with no button held is a hover and must not create a touch.
    QMouseEvent hover(QEvent::MouseMove, QPointF(50, 50), host_.mapToGlobal(QPointF(50, 50)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&host_, &hover);
    scheduler_.RunFrame();
    EXPECT_TRUE(scene_.Touches().empty());
}

TEST_F(WindowHostTest, TouchesBecomeFingersWithLowestFreeNumbers)
{
    const auto point = [](int id, QEventPoint::State state, QPointF at) { return QEventPoint(id, state, at, at); };
    SendTouch(QEvent::TouchBegin, {point(70, QEventPoint::Pressed, {10, 10})});
    // Qt's point ids are arbitrary; 70 and 71 become fingers 0 and 1 in order of arrival.
    SendTouch(QEvent::TouchUpdate, {point(70, QEventPoint::Stationary, {10, 10}), point(71, QEventPoint::Pressed, {40, 60})});
    scheduler_.RunFrame();
    ASSERT_EQ(scene_.Touches().size(), 2u);
    EXPECT_EQ(scene_.Touches()[0].fingerId, 0);
    EXPECT_EQ(scene_.Touches()[0].position, Vector2(10, 90));
    EXPECT_EQ(scene_.Touches()[1].fingerId, 1);
    EXPECT_EQ(scene_.Touches()[1].position, Vector2(40, 40));

    // The first finger lifts; a new one takes its number.
    SendTouch(QEvent::TouchUpdate, {point(70, QEventPoint::Released, {10, 10}), point(71, QEventPoint::Stationary, {40, 60})});
    // This frame lets the lift of finger 0 be taken in before point 72 arrives and reuses the
    // number.
    scheduler_.RunFrame();
    SendTouch(QEvent::TouchUpdate, {point(71, QEventPoint::Updated, {45, 60}), point(72, QEventPoint::Pressed, {90, 20})});
    scheduler_.RunFrame();
    // Keyed by finger number, so the check does not depend on the order of the touch list. Point
    // 72 at (90, 20) is finger 0 at (90, 80), and point 71 keeps number 1.
    std::map<int, Vector2> fingers;
    for (const TouchState& touch : scene_.Touches()) {
        fingers[touch.fingerId] = touch.position;
    }
    ASSERT_EQ(fingers.size(), 2u);
    EXPECT_EQ(fingers[0], Vector2(90, 80));
    EXPECT_EQ(fingers[1], Vector2(45, 40));

    // A cancel carries no points, yet it has to end both fingers that are still down.
    SendTouch(QEvent::TouchCancel, {});
    scheduler_.RunFrame();
    scheduler_.RunFrame();
    EXPECT_TRUE(scene_.Touches().empty());
}

TEST_F(WindowHostTest, KeysReachTheHandlerWithEscapeAsBack)
{
    std::vector<KeyInput> keys;
    host_.SetKeyHandler([&](const KeyInput& key) { keys.push_back(key); });
    SendKey(QEvent::KeyPress, Qt::Key_Escape);
    SendKey(QEvent::KeyRelease, Qt::Key_Escape);
    SendKey(QEvent::KeyPress, Qt::Key_P, "p");
    SendKey(QEvent::KeyPress, Qt::Key_F5);
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[0].key, KeyInput::Key::Back);
    EXPECT_TRUE(keys[0].pressed);
    EXPECT_EQ(keys[1].key, KeyInput::Key::Back);
    EXPECT_FALSE(keys[1].pressed);
    EXPECT_EQ(keys[2].key, KeyInput::Key::Character);
    // The character comes from the key and is upper case, while the text keeps what was typed,
    // here a lower-case p.
    EXPECT_EQ(keys[2].character, 'P');
    EXPECT_EQ(keys[2].text, "p");
    EXPECT_EQ(keys[3].key, KeyInput::Key::Other);
}

TEST_F(WindowHostTest, RedrawsAtTheEndOfAFrameThatChangedSomething)
{
    Image& image = SolidImage("red", *root_, 0, 0, Width, Height, Red);
    scheduler_.RunFrame();
    // The frame has drawn the scene, so the flag is down until the next change, such as the new
    // colour below.
    EXPECT_FALSE(scene_.NeedsRedraw());
    EXPECT_EQ(At(100, 50), testing::QRed);

    image.SetColor(Blue);
    EXPECT_TRUE(scene_.NeedsRedraw());
    scheduler_.RunFrame();
    EXPECT_FALSE(scene_.NeedsRedraw());
    EXPECT_EQ(At(100, 50), testing::QBlue);
}

} // namespace
} // namespace engine::qt
