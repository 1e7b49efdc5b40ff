/*
 * Places an editor panel inside its parent, limits its size to the screen and moves it up as the
 * soft keyboard grows. ShowPanel subscribes to the screen and keyboard events, and DisablePanel
 * undoes this. A keyboard event switches a poll on or off, and Update then reads the height from
 * one source shared by all panels. Each changed height goes through SetPosition, so the lifted
 * panel still stays inside its parent.
 */
#include "panels/framework/DynamicUiPanel.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "panels/framework/ICheckForVirtualKeyboard.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace PVA::GUI {
namespace {

DynamicUiPanel::KeyboardHeightSource& HeightSource()
{
    // Made on first use, so a source can be set before any panel exists.
    static DynamicUiPanel::KeyboardHeightSource source;
    return source;
}

bool ApproximatelyEqual(float a, float b)
{
    // The tolerance grows with the values: near 300 it is about 0.0003. The tiny lower bound
    // matters at zero, where the relative part is 0 and the strict comparison would call 0 and 0
    // different.
    return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::min());
}

} // namespace

void DynamicUiPanel::SetKeyboardHeightSource(KeyboardHeightSource source) { HeightSource() = std::move(source); }

float DynamicUiPanel::MeasureKeyboardHeight() { return HeightSource() ? HeightSource()() : 0.0f; }

engine::RectTransform& DynamicUiPanel::Transform() const { return Owner().Transform(); }

void DynamicUiPanel::Awake() { WakeBase(); }

float DynamicUiPanel::ScreenSide(bool width) const
{
    const auto screen = Owner().GetScene().ScreenSize();
    return width ? screen.x : screen.y;
}

void DynamicUiPanel::SetPosition(float x, float y)
{
    // Set first as asked, which is also the final position of a panel without a parent.
    auto& rect = Transform();
    rect.SetAnchoredPosition({x, y});
    const auto* parent = Owner().Parent();
    if (parent == nullptr) {
        return;
    }
    // Kept inside the parent, the overlay's content: the free area between the two bars.
    const auto area = parent->Transform().GetRect();
    const auto own = rect.GetRect();
    const auto anchorMin = rect.AnchorMin();
    const auto anchorMax = rect.AnchorMax();
    const auto pivot = rect.Pivot();
    // The middle between the two anchors is the point the position is measured from, also when the
    // anchors are apart.
    const float anchorX = area.x + area.width * (anchorMin.x + anchorMax.x) / 2;
    const float anchorY = area.y + area.height * (anchorMin.y + anchorMax.y) / 2;
    const float left = anchorX + x - pivot.x * own.width;
    const float bottom = anchorY + y - pivot.y * own.height;
    // The upper limit never drops below the lower one, as std::clamp requires. A panel larger than
    // its parent therefore lines up with the left or bottom edge and sticks out on the other side.
    const float clampedLeft = std::clamp(left, area.x, std::max(area.x, area.x + area.width - own.width));
    const float clampedBottom = std::clamp(bottom, area.y, std::max(area.y, area.y + area.height - own.height));
    // Only the correction is added to the requested position. With a parent from -400 to 400, a
    // panel 300 high, and anchors and pivot at the bottom, y = 600 puts the bottom at 200; the
    // limit is 100, so y becomes 500.
    rect.SetAnchoredPosition({x + clampedLeft - left, y + clampedBottom - bottom});
}

void DynamicUiPanel::SetMaxWidth(float maxWidth)
{
    auto& rect = Transform();
    rect.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, std::min(maxWidth, ScreenSide(true)));
}

void DynamicUiPanel::SetMaxHeight(float maxHeight)
{
    auto& rect = Transform();
    rect.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, std::min(maxHeight, ScreenSide(false)));
}

void DynamicUiPanel::ShowPanel()
{
    Owner().SetActive(true);
    // Replaced, so a panel enabled twice is subscribed once.
    orientation_ = Core::Signals::AppOrientationStateChangedEvent::SubscribeToken(
        [this](const Core::Signals::AppOrientationStateChangedEvent::SignalData&) { RedrawOnOrientationChanged(); });
    // Only a derived panel that also inherits the marker gets keyboard events; for the others the
    // poll never starts.
    if (dynamic_cast<const ICheckForVirtualKeyboard*>(this) != nullptr) {
        keyboard_ = Core::VirtualKeyboardVisibilityChangedEvent::SubscribeToken([this](bool visible) { OnKeyboardVisibilityChanged(visible); });
    }
}

void DynamicUiPanel::DisablePanel()
{
    orientation_.Dispose();
    keyboard_.Dispose();
    polling_ = false;
    Owner().SetActive(false);
    keyboardHeight_ = 0;
}

void DynamicUiPanel::OnKeyboardVisibilityChanged(bool visible)
{
    // The poll runs only while the keyboard is up; it is read every few frames, not every frame.
    polling_ = visible;
    framesSincePoll_ = 0;
    if (!visible) {
        keyboardHeight_ = 0;
        SetPosition(0, 0);
    }
    // When the keyboard appears, listeners get the height known so far, because the first reading
    // comes on the fifth Update after this. When it goes they get 0.
    onKeyboardVisibilityChanged_.Invoke(keyboardHeight_, visible);
}

void DynamicUiPanel::Update()
{
    // The counter advances only while polling, because the first test ends the condition early.
    if (!polling_ || ++framesSincePoll_ < KeyboardPollFrames) {
        return;
    }
    framesSincePoll_ = 0;
    ReadKeyboard();
}

void DynamicUiPanel::ReadKeyboard()
{
    const float height = MeasureKeyboardHeight();
    // An unchanged height leaves the panel where it is, so a position set by other code is not
    // overwritten at each reading.
    if (ApproximatelyEqual(height, keyboardHeight_)) {
        return;
    }
    keyboardHeight_ = height;
    // The stored height is the measured one, even when SetPosition has to stop the panel lower.
    SetPosition(0, height);
}

} // namespace PVA::GUI
