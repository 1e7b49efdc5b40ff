/*
 * Fills, sizes, fades and moves one toast card, whose parts are child objects found by name. SetUp
 * comes first, since it supplies the tween manager; without it Show and Hide do not fade and moves
 * are instant. SetModel writes the content and fits the height, Show fades the card in, and Hide
 * fades it out, deactivates it and then calls the hide callback. ClearSubscriptions drops the
 * callbacks and the running tweens.
 */
#include "shell/ToastView.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "engine/scene/tween/Tween.h"
#include "engine/scene/tween/TweenExtensions.h"
#include "foundation/assets/IconsBundleProvider.h"
#include "toolkit/ToastrUiSettings.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"

#include <algorithm>
#include <string>

namespace PVA::GUI {

template <class T>
T* ToastView::Part(const char* name) const
{
    // A missing child or component gives null, so callers test the result and carry on without
    // that part.
    auto* object = Owner().Find(name);
    return object ? object->GetComponent<T>() : nullptr;
}

void ToastView::SetUp(engine::TweenManager& tweens)
{
    tweens_ = &tweens;
    auto* glyph = Part<engine::SvgImage>(CloseGlyphName);
    if (auto* icons = Core::Utils::IconsBundleProvider::Instance(); glyph && icons) {
        glyph->SetIcon(icons->GetIconSprite(CloseIcon));
    }
    if (const auto* settings = ToastrUiSettings::Instance()) {
        auto& rect = Owner().Transform();
        rect.SetSizeDelta({rect.SizeDelta().x, settings->GetToastMinHeight()});
    }
}

void ToastView::Repeat()
{
    // SetModel stores what it is given and resets the count and the new flag, so the original and
    // the raised count are put back afterwards. Keeping the original text stops suffixes from
    // piling up: the second repeat ends in "(and 2 more)" alone.
    const Toast original = model_;
    const int repeats = repeats_ + 1;
    Toast shown = original;
    shown.Message += " (and " + std::to_string(repeats) + " more)";
    SetModel(shown);
    model_ = original;
    repeats_ = repeats;
    isNew_ = false;
    timeAlive_ = 0;
    aging_ = false;
}

void ToastView::SetModel(const Toast& toast)
{
    model_ = toast;
    repeats_ = 0;
    isNew_ = true;
    const auto* settings = ToastrUiSettings::Instance();
    auto* message = Part<UiLabel>(MessageName);
    if (message) {
        // Messages come from the desktop as well: shown as written, tags and all.
        message->SetSupportRichText(false);
        message->SetText(toast.Message);
    }
    if (auto* label = Part<UiLabel>(ActionLabelName)) {
        label->SetText(toast.ActionBtnText);
    }
    auto* action = Owner().Find(ActionName);
    const bool hasAction = static_cast<bool>(toast.Action);
    if (action) {
        action->SetActive(hasAction);
    }
    // Without settings the texts and the action button are still set, but colours, font size and
    // height stay as they were.
    if (!settings) {
        return;
    }
    // With a left margin of 16 and an icon 24 wide the text starts at 16 + 24 + 16 = 56; with no
    // icon shown it starts at 16.
    float textLeft = settings->GetToastLabelMargin().left;
    auto* icon = Part<engine::SvgImage>(IconName);
    // Hidden first, so a reused card does not keep the previous toast's icon when this type has no
    // style or sprite.
    if (icon) {
        icon->Owner().SetActive(false);
    }
    if (const auto* style = settings->GetToastSetting(toast.ToastType)) {
        if (auto* background = Owner().GetComponent<engine::Image>()) {
            background->SetColor(style->BackgroundColor);
        }
        auto* icons = Core::Utils::IconsBundleProvider::Instance();
        auto sprite = icon && icons ? icons->GetIconSprite(style->Icon) : nullptr;
        if (sprite) {
            icon->SetIcon(std::move(sprite));
            icon->SetColor(style->IconColor);
            icon->Owner().SetActive(true);
            // The text starts a margin after the icon.
            textLeft += icon->Owner().Transform().SizeDelta().x + settings->GetToastLabelMargin().left;
        }
    }
    if (message) {
        message->SetFontSize(static_cast<float>(settings->GetToastTextItemFontSize()));
        message->SetColor(settings->GetToastTextItemFontColor(InteractableComponentStateType::Enabled));
        // The text stays above the action button the card grew for.
        auto& area = message->Owner().Transform();
        area.SetOffsetMin({textLeft, settings->GetToastLabelMargin().bottom + (hasAction ? settings->GetToastHeightForAction() : 0.0f)});
    }
    // Has to come last: the line count depends on the text, font size and left edge set above.
    FitHeight();
}

bool ToastView::FitHeight()
{
    const auto* settings = ToastrUiSettings::Instance();
    if (!settings) {
        return false;
    }
    // Counted in the text's own size and its box's width now (after the icon, in this
    // orientation): a card sized once kept one line's height for a text that wraps after a turn.
    const auto* message = Part<UiLabel>(MessageName);
    const int lines = message ? message->LineCount() : 1;
    const bool hasAction = static_cast<bool>(Model().Action);
    // With a minimum of 48, 20 per extra line and 40 for an action, three lines and a button give
    // 48 + 40 + 40 = 128.
    const float height = settings->GetToastMinHeight() + settings->GetToastHeightPerTextLine() * static_cast<float>(std::max(lines - 1, 0))
        + (hasAction ? settings->GetToastHeightForAction() : 0.0f);
    auto& rect = Owner().Transform();
    if (rect.SizeDelta().y == height) {
        return false;
    }
    rect.SetSizeDelta({rect.SizeDelta().x, height});
    return true;
}

void ToastView::Show()
{
    Owner().SetActive(true);
    timeAlive_ = 0;
    aging_ = false;
    // A card shown again must be able to hide again, since Hide returns at once while this is set.
    hiding_ = false;
    auto* group = Owner().GetComponent<engine::CanvasGroup>();
    if (group && tweens_) {
        group->SetAlpha(0);
        const auto* settings = ToastrUiSettings::Instance();
        fade_ = engine::TweenExtensions::Alpha(*tweens_, *group, 1, settings ? settings->GetToastFadeDuration() : 0.0);
    }
}

void ToastView::Hide()
{
    if (hiding_) {
        return;
    }
    hiding_ = true;
    auto* group = Owner().GetComponent<engine::CanvasGroup>();
    const auto done = [this] {
        Owner().SetActive(false);
        // The callback is copied before the call, as it may run ClearSubscriptions, which empties
        // onHide_ while it is in use.
        if (auto hide = onHide_) {
            hide();
        }
    };
    if (!group || !tweens_) {
        done();
        return;
    }
    // A fade-in still running has to stop first, or both tweens would write the alpha.
    if (fade_) {
        fade_->Kill();
    }
    const auto* settings = ToastrUiSettings::Instance();
    fade_ = engine::TweenExtensions::Alpha(*tweens_, *group, 0, settings ? settings->GetToastFadeDuration() : 0.0);
    fade_->OnComplete(done);
}

void ToastView::TweenPosition(float y, double seconds)
{
    auto& rect = Owner().Transform();
    if (position_) {
        position_->Kill();
    }
    isNew_ = false;
    if (seconds <= 0 || !tweens_) {
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
        return;
    }
    position_ = engine::TweenExtensions::AnchoredPositionY(*tweens_, rect, y, seconds);
}

float ToastView::GetHeight() const { return Owner().Transform().SizeDelta().y; }

void ToastView::SubscribeToCloseClick(std::function<void()> callback)
{
    if (auto* close = Part<Button>(CloseName)) {
        // Earlier handlers are removed, so a reused card calls just the latest callback.
        close->OnClick.Clear();
        close_ = close->OnClick.Subscribe(std::move(callback));
    }
}

void ToastView::SubscribeToActionClick(std::function<void()> callback)
{
    if (auto* action = Part<Button>(ActionName)) {
        action->OnClick.Clear();
        action_ = action->OnClick.Subscribe(std::move(callback));
    }
}

void ToastView::ClearSubscriptions()
{
    onHide_ = nullptr;
    close_.Dispose();
    action_.Dispose();
    // The fade-out's completion captures this, so the tween must not keep running once the card is
    // let go.
    if (fade_) {
        fade_->Kill();
        fade_.reset();
    }
    if (position_) {
        position_->Kill();
        position_.reset();
    }
}

} // namespace PVA::GUI
