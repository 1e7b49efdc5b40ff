/*
 * Builds the catalog panel as nested objects: the menu root, the dropdown, a masked viewport and
 * the content that scrolls in it. LayoutPanel later replaces the starting colour and margins with
 * the theme's. Nothing here measures the rows, so the content's height has to be set from outside
 * after a list is laid out. Show switches the root, which takes everything under it along.
 */
#include "panels/plugins/PluginCatalogMenuView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScrollRect.h"
#include "panels/framework/PanelViewParts.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/Button.h"
#include "toolkit/theme/PluginCatalogMenuUiSettings.h"

namespace PVA::GUI {

PluginCatalogMenuView& PluginCatalogMenuView::Build(engine::Scene& scene, engine::SceneObject& parent, float topInset)
{
    auto& menu = GuiRect::Create(scene, "PluginCatalogMenu", parent, {0, 0}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    // The upper offset counts from the parent's top, so a negative y lowers that edge: an inset of
    // 56 in a parent 800 high leaves a menu 744 high.
    menu.Transform().SetOffsetMax({0, -topInset});
    auto& view = menu.AddComponent<PluginCatalogMenuView>();
    view.dropdownRect_ = &PanelViewParts::Stretch(scene, "Dropdown", menu);
    view.background_ = &PanelViewParts::Fill(*view.dropdownRect_, {0.13f, 0.145f, 0.165f, 1});
    // Taps on the panel stay on it.
    view.dropdownRect_->AddComponent<Button>();
    auto& viewport = PanelViewParts::Stretch(scene, "Scroll", *view.dropdownRect_);
    viewport.AddComponent<engine::RectMask2D>();
    view.scrollRect_ = &viewport;
    // Anchor and pivot both sit at the top, so a greater height grows the content downwards and
    // the first row stays in place.
    view.content_ = &GuiRect::Create(scene, "Content", viewport, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    view.scroll_ = &viewport.AddComponent<engine::ScrollRect>();
    view.scroll_->SetViewport(&viewport);
    view.scroll_->SetContent(view.content_);
    view.scroll_->SetHorizontal(false);
    menu.SetActive(false);
    return view;
}

void PluginCatalogMenuView::LayoutPanel()
{
    const auto* settings = PluginCatalogMenuUiSettings::Instance();
    // Without a theme the colour and offsets given by Build stay.
    if (!settings) {
        return;
    }
    background_->SetColor(settings->GetMainPanelColor());
    const auto menu = settings->GetMainPanelMargin();
    dropdownRect_->Transform().SetOffsetMax({0, -menu.top});
    const auto scroll = settings->GetMainPanelScrollMargin();
    scrollRect_->Transform().SetOffsetMax({0, -scroll.top});
    scrollRect_->Transform().SetOffsetMin({0, scroll.bottom});
    const auto content = settings->GetMainPanelContentMargin();
    // Only x takes the side margins. The y offsets hold the content's scroll position and height,
    // so they are read back unchanged.
    content_->Transform().SetOffsetMin({content.left, content_->Transform().OffsetMin().y});
    content_->Transform().SetOffsetMax({-content.right, content_->Transform().OffsetMax().y});
}

void PluginCatalogMenuView::Show(bool shown) { Owner().SetActive(shown); }

bool PluginCatalogMenuView::Shown() const { return Owner().ActiveSelf(); }

void PluginCatalogMenuView::ResetContentAnchors()
{
    auto& rect = content_->Transform();
    // A y of 0 returns the list to its top. The x values are kept because they carry the side
    // margins set by LayoutPanel.
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, 0});
    rect.SetSizeDelta({rect.SizeDelta().x, 0});
}

void PluginCatalogMenuView::SetContentHeight(float height)
{
    auto& rect = content_->Transform();
    rect.SetSizeDelta({rect.SizeDelta().x, height});
}

// The content's vertical anchors coincide, so its size delta is the height itself.
float PluginCatalogMenuView::ContentHeight() const { return content_->Transform().SizeDelta().y; }

void PluginCatalogMenuView::OnBeginDrag() const
{
    if (beginDrag_) {
        beginDrag_();
    }
}

} // namespace PVA::GUI
