#include "panels/images/ImageColorPaletteView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "foundation/app/OrientationTools.h"
#include "panels/framework/PanelItemGroup.h"
#include "panels/framework/PanelViewParts.h"
#include "panels/images/ImageColorPaletteItemView.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/PanelsUiSettings.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

using State = InteractableComponentStateType;

DynamicUiPanel& ImageColorPaletteView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& view = PanelViewParts::NewPanel<ImageColorPaletteView>(scene, parent, "ImageTintPanel");
    view.strip_.Build(scene, view.Owner());
    view.paletteGroup_ = &view.strip_.Content().AddComponent<PanelItemGroup>();
    // The reset tab is the strip's first cell, before the tints.
    auto& tab = PanelViewParts::Box(scene, "ResetTab", view.strip_.Content());
    engine::Image* background = nullptr;
    view.resetTab_ = &PanelViewParts::IconButton(scene, tab, background, view.resetTabIcon_);
    background->SetColor({0, 0, 0, 0});
    auto& message = PanelViewParts::Stretch(scene, "NoTint", view.Owner());
    view.noTint_ = &PanelViewParts::Label(message, NoTintText, engine::TextAnchor::MiddleCenter);
    message.SetActive(false);
    return view;
}

void ImageColorPaletteView::Wake()
{
    if (isAwaked_) {
        return;
    }
    isAwaked_ = true;
    WakeBase();
}

void ImageColorPaletteView::EnablePanel(engine::Color color, const ControlPicture& picture)
{
    Wake();
    noTint_->Owner().SetActive(false);
    strip_.Viewport().SetActive(true);
    UpdatePanel();
    ShowPanel();
    ResetColorPaletteState();
    SelectColor(color);
    SelectSprite(picture);
}

void ImageColorPaletteView::EnableWithoutTint()
{
    Wake();
    UpdateLayout();
    strip_.Viewport().SetActive(false);
    noTint_->Owner().SetActive(true);
    ShowPanel();
}

bool ImageColorPaletteView::ShowsNoTint() const { return noTint_->Owner().ActiveSelf(); }

void ImageColorPaletteView::UpdatePanel()
{
    UpdateLayout();
    GenerateColorPalette();
    paletteGroup_->OnItemSelected = [this](PanelItemViewBase& item, bool selected) {
        if (selected && onColorSelected_) {
            onColorSelected_(static_cast<ImageColorPaletteItemView&>(item).GetColor());
        }
    };
}

void ImageColorPaletteView::GenerateColorPalette()
{
    // Once a panel: the tints stay for the next use.
    if (!colorItems_.empty()) {
        return;
    }
    paletteGroup_->Awake();
    for (const auto& color : PanelsUiSettings::Instance()->GetTintPaletteColors()) {
        auto& item = ImageColorPaletteItemView::Build(Owner().GetScene(), strip_.Content());
        item.SetColor(color);
        paletteGroup_->AddItem(item);
        colorItems_.push_back(&item);
    }
}

void ImageColorPaletteView::UpdateLayout()
{
    const auto& t = *PanelsUiSettings::Instance();
    auto& rect = Transform();
    const bool landscape = OrientationTools::SelectOnOrientation(true, false);
    if (landscape) {
        const float overlayHeight = Owner().Parent() ? Owner().Parent()->Transform().GetRect().height : t.GetImageColorPanelHeight();
        rect.SetSizeDelta({t.GetImageColorPanelHeight(), rect.SizeDelta().y});
        SetMaxHeight(overlayHeight);
    } else {
        rect.SetSizeDelta({rect.SizeDelta().x, t.GetImageColorPanelHeight()});
        SetMaxWidth(t.GetPanelMaxWidth(AttributeEditorPanelType::ImageTint));
    }
    const auto position = OrientationTools::GetPanelPosition();
    SetPosition(position.x, position.y);
    strip_.Inset(t.GetColorPanelScrollMargin());
    const auto item = t.GetPaletteColorItemSize();
    strip_.Layout(landscape, 1, {item.width, item.height}, t.GetPaletteColorItemSpacing(), false);
    const auto icon = t.GetImageColorResetTabIconSize();
    PanelViewParts::SetSprite(*resetTabIcon_, t.GetSizeEditorPanelResetIcon());
    resetTabIcon_->Owner().Transform().SetSizeDelta(icon);
    resetTabIcon_->SetColor(ThemeRules::GlobalIconColor(State::Enabled));
    noTint_->SetFontSize(t.GetClipboardTextItemFontSize());
    noTint_->SetColor(ThemeRules::GlobalLabelColor(State::Enabled));
    _background->SetColor(t.GetPaletteBackgroundColor());
}

void ImageColorPaletteView::SelectColor(engine::Color color)
{
    for (auto* item : colorItems_) {
        item->UpdateState(item->GetColor() == color ? State::Selected : State::Enabled);
    }
}

void ImageColorPaletteView::SelectSprite(const ControlPicture& picture)
{
    for (auto* item : colorItems_) {
        item->SetImage(picture);
    }
}

void ImageColorPaletteView::ResetColorPaletteState()
{
    for (auto* item : colorItems_) {
        item->UpdateState(State::Enabled);
    }
}

void ImageColorPaletteView::SubscribeToReset(std::function<void()> callback) { reset_ = resetTab_->OnClick.Subscribe(std::move(callback)); }

void ImageColorPaletteView::DisablePanel()
{
    ResetColorPaletteState();
    onColorSelected_ = nullptr;
    reset_.Dispose();
    DynamicUiPanel::DisablePanel();
}

} // namespace PVA::GUI
