/*
 * Runs a guided tour on a card: Show resolves the lines against a panel, flies the card in and
 * steps to the first line, and the buttons then move through the tour. The optional tour_ marks
 * whether a tour is running, and the button handlers, the delayed redraw and the pulse check it
 * before acting. Both ways of closing go through Drop, which ends the tour and its animations
 * before the card is deactivated.
 */
#include "shell/hints/ListableHintView.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/ITweenRemoteControl.h"
#include "toolkit/TweenHandlerStaticFactory.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/ripple/UIBorder.h"
#include "toolkit/theme/ThemeRules.h"

#include <string>

namespace PVA::GUI {

// Copies only the references and the colour. The tour, tweens and click subscriptions belong to
// the original and are not taken over.
ListableHintView::ListableHintView(const ListableHintView& other)
    : engine::Component(other), HintText(other.HintText), Counter(other.Counter), NextLabel(other.NextLabel), RightButton(other.RightButton),
      LeftButton(other.LeftButton), NextButton(other.NextButton), CloseButton(other.CloseButton), Border(other.Border),
      BlueThemeColor(other.BlueThemeColor)
{
}

// A copied handle still points into the original card, so each one is mapped to its counterpart in
// the clone.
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
    // Dropping the old subscriptions first lets Bind run again without one click acting twice.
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
        // A null or destroyed trigger button ends the tour here as well, so a tour lasts only as
        // long as the button that opened it.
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
    Owner().SetActive(true);
    Animate(triggerButton, targetPanel);
    // Next may close the card and reset tour_, which is why tour_ is checked again before the
    // border is touched.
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

void ListableHintView::Redraw(engine::SceneObject* targetPanel, engine::SceneObject* triggerButton)
{
    if (!Owner().ActiveSelf()) {
        return;
    }
    // Handles are captured instead of raw pointers because either object may be destroyed during
    // the frames waited.
    redraw_ = GetScene().GetScheduler().AfterFrames(RedrawDelayFrames, [this, panel = engine::ObjectHandle(targetPanel), trigger = engine::ObjectHandle(triggerButton)] {
        // The card may have closed, or the panel gone, in between.
        if (tour_) {
            Animate(trigger.Get(), panel.Get());
        }
    });
}

void ListableHintView::Next()
{
    if (!tour_) {
        return;
    }
    // Unlike Right, which only steps, this closes the card from the last line, where the button
    // reads "Done".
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
        // Needs a running tour. The index counts from zero, so index 0 of 4 lines reads "1/4".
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
    // Each tween plays once and its completion starts the opposite one, so the border swells and
    // shrinks until the tour ends. The weak pointer is tested first because tour_ cannot be read
    // once the view is gone.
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

// The card flies out of the help button, growing from nothing, to its place: in portrait just
// above the explained panel, so the lines' elements stay in sight (at the foot of the screen when
// the panel leaves no room above it); in landscape low in the middle.
void ListableHintView::Animate(engine::SceneObject* fromButton, engine::SceneObject* targetPanel)
{
    // Stored before the parent check, since Update closes the tour when this button is missing or
    // inactive.
    fromButton_ = fromButton;
    auto* parent = Owner().Parent();
    if (!parent) {
        return;
    }
    const auto area = parent->Transform().GetWorldCorners();
    const float width = area[2].x - area[0].x;
    const float height = area[2].y - area[0].y;
    const engine::Vector2 centre = (area[0] + area[2]) / 2;
    const bool landscape = width > height;
    auto& card = Transform();
    const float cardHeight = card.GetRect().height;
    card.SetAnchorMin({0.5f, 0.5f});
    card.SetAnchorMax({0.5f, 0.5f});
    // With centred anchors and the pivot on the bottom edge, the card's position is its bottom
    // edge measured from the parent's centre, as bottom is below.
    card.SetPivot({0.5f, 0});
    card.SetSizeDelta({(landscape ? 0.5f : 0.8f) * width, cardHeight});
    // Puts the bottom edge a fifth of the height above the foot: for a height of 2000 that is 400
    // - 1000 = -600. It also serves in portrait when there is no panel.
    float bottom = 0.2f * height - 0.5f * height;
    if (!landscape && targetPanel) {
        bottom = targetPanel->Transform().GetWorldCorners()[1].y - centre.y + ThemeRules::Px(10);
    }
    // For a height of 2000 and a card 300 high, a panel top 300 above the centre leaves room, but
    // one at 800 would put the card's top past 1100, over the limit of 1000 less the margin.
    if (bottom + cardHeight > 0.5f * height - ThemeRules::Px(8)) {
        bottom = ThemeRules::Px(24) - 0.5f * height; // no room above a tall panel: at the foot of the screen
    }
    engine::Vector2 from{0, bottom};
    if (fromButton) {
        const auto corners = fromButton->Transform().GetWorldCorners();
        from = (corners[0] + corners[2]) / 2 - centre;
    }
    // Tweens from an earlier placement must end before the start position and zero scale are set,
    // or two sets would drive the same card.
    StopMove();
    card.SetAnchoredPosition(from);
    card.SetLocalScale({0, 0, 1});
    move_ = TweenHandlerStaticFactory::TweenMoveAnchored2D(card, {0, bottom}, AnimationSeconds, TweenerPlayStyle::Once);
    grow_ = TweenHandlerStaticFactory::TweenScale2D(card, {1, 1}, AnimationSeconds, TweenerPlayStyle::Once);
}

void ListableHintView::StopMove()
{
    for (auto* tween : {&move_, &grow_}) {
        if (auto running = std::exchange(*tween, nullptr)) {
            running->Kill(false);
        }
    }
}

void ListableHintView::Drop()
{
    // The selected border is switched off while the tour still exists to do it.
    if (tour_) {
        tour_->DisableSelectedBorder();
    }
    // Reset before the pulse is stopped, so a completion callback that still runs finds no tour
    // and starts no new pulse.
    tour_.reset();
    redraw_ = {};
    StopPulse();
    StopMove();
    // A card closed while flying out keeps no half scale for the next tour.
    Transform().SetLocalScale({1, 1, 1});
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
