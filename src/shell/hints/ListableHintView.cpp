#include "shell/hints/ListableHintView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/ITweenRemoteControl.h"
#include "toolkit/TweenHandlerStaticFactory.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/ripple/UIBorder.h"

#include <string>

namespace PVA::GUI {

ListableHintView::ListableHintView(const ListableHintView& other)
    : engine::Component(other), HintText(other.HintText), Counter(other.Counter), NextLabel(other.NextLabel), RightButton(other.RightButton),
      LeftButton(other.LeftButton), NextButton(other.NextButton), CloseButton(other.CloseButton), Border(other.Border),
      BlueThemeColor(other.BlueThemeColor)
{
}

void ListableHintView::RemapReferences(const engine::CloneMap& map)
{
    HintText = map.MapComponent(HintText.Get());
    Counter = map.MapComponent(Counter.Get());
    NextLabel = map.MapComponent(NextLabel.Get());
    RightButton = map.MapComponent(RightButton.Get());
    LeftButton = map.MapComponent(LeftButton.Get());
    NextButton = map.MapComponent(NextButton.Get());
    CloseButton = map.MapComponent(CloseButton.Get());
    Border = map.MapComponent(Border.Get());
}

void ListableHintView::Bind()
{
    clicks_.clear();
    const auto bind = [this](Button* button, void (ListableHintView::*action)()) {
        if (button) {
            clicks_.push_back(button->OnClick.Subscribe([this, action] { (this->*action)(); }));
        }
    };
    bind(RightButton.Get(), &ListableHintView::Right);
    bind(LeftButton.Get(), &ListableHintView::Left);
    bind(NextButton.Get(), &ListableHintView::Next);
    bind(CloseButton.Get(), &ListableHintView::Close);
}

void ListableHintView::Update()
{
    // The help button's panel has closed.
    if (tour_ && !(fromButton_ && fromButton_->ActiveInHierarchy())) {
        CloseImmediate();
    }
}

void ListableHintView::Show(const std::vector<Core::Services::ListableHintElementInfo>& lines, engine::SceneObject* targetPanel,
                            engine::SceneObject* triggerButton)
{
    if (Owner().ActiveSelf()) {
        Close(); // the help button toggles the tour
        return;
    }
    Owner().SetAsLastSibling();
    auto resolved = targetPanel ? ListableHintsController::Resolve(*targetPanel, lines) : std::vector<ListableHintsController::Line>{};
    tour_.emplace(Border.Get(), [text = HintText](const std::string& line) {
        if (auto* label = text.Get()) {
            label->SetText(line);
        }
    }, std::move(resolved));
    fromButton_ = triggerButton;
    Owner().SetActive(true);
    Next();
    if (!tour_) {
        return; // a tour without lines ends at once
    }
    if (auto* border = Border.Get()) {
        border->SetColor(BlueThemeColor);
    }
    StopPulse();
    Pulse(true);
}

void ListableHintView::Next()
{
    if (!tour_) {
        return;
    }
    if (tour_->IsLastHint()) {
        Close();
        return;
    }
    tour_->Next();
    UpdateTexts();
}

void ListableHintView::Right()
{
    if (tour_) {
        tour_->Next();
        UpdateTexts();
    }
}

void ListableHintView::Left()
{
    if (tour_) {
        tour_->Previous();
        UpdateTexts();
    }
}

void ListableHintView::UpdateTexts()
{
    if (auto* counter = Counter.Get()) {
        counter->SetText(std::to_string(tour_->CurrentIndex() + 1) + "/" + std::to_string(tour_->HintsCount()));
    }
    if (auto* label = NextLabel.Get()) {
        label->SetText(tour_->IsLastHint() ? "Done" : "Next");
    }
}

void ListableHintView::Pulse(bool grow)
{
    auto* border = Border.Get();
    if (!border) {
        return;
    }
    pulse_ = TweenHandlerStaticFactory::TweenSizeDelta2D(border->Owner().Transform(), grow ? engine::Vector2{PulseGrowth, PulseGrowth} : engine::Vector2{0, 0},
                                                         PulseSeconds, TweenerPlayStyle::Once);
    pulse_->OnComplete([this, grow, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired() && tour_) {
            Pulse(!grow);
        }
    });
}

void ListableHintView::StopPulse()
{
    if (auto pulse = std::exchange(pulse_, nullptr)) {
        pulse->Kill(false);
    }
}

void ListableHintView::Drop()
{
    if (tour_) {
        tour_->DisableSelectedBorder();
    }
    tour_.reset();
    StopPulse();
}

void ListableHintView::Close()
{
    if (!tour_) {
        return;
    }
    Drop();
    Owner().SetActive(false);
}

void ListableHintView::CloseImmediate()
{
    Drop();
    Owner().SetActive(false);
}

} // namespace PVA::GUI
