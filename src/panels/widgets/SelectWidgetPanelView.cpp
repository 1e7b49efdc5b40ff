#include "panels/widgets/SelectWidgetPanelView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScrollRect.h"
#include "foundation/app/OrientationTools.h"
#include "model/contracts/IWidget.h"
#include "panels/framework/PanelViewParts.h"
#include "panels/widgets/SelectWidgetPanelItemView.h"
#include "shell/GuiRect.h"
#include "toolkit/ScrollRectExtend.h"
#include "toolkit/theme/PanelsUiSettings.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

namespace {

float RowHeight() { return ThemeRules::Px(56); }
float ListMargin() { return ThemeRules::Px(4); }

} // namespace

DynamicUiPanel& SelectWidgetPanelView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& view = PanelViewParts::NewPanel<SelectWidgetPanelView>(scene, parent, "SelectWidgetPanel");
    view.viewport_ = &PanelViewParts::Stretch(scene, "Scroll", view.Owner());
    view.viewport_->AddComponent<engine::RectMask2D>();
    // A clear graphic, so a drag anywhere in the list scrolls it.
    PanelViewParts::Fill(*view.viewport_, {0, 0, 0, 0});
    view.content_ = &GuiRect::Create(scene, "Content", *view.viewport_, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    view.scrollRect_ = &view.viewport_->AddComponent<engine::ScrollRect>();
    view.scrollRect_->SetViewport(view.viewport_);
    view.scrollRect_->SetContent(view.content_);
    view.scrollRect_->SetHorizontal(false);
    view.scrollRect_->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    return view;
}

void SelectWidgetPanelView::EnablePanel(SelectWidgetPanelFactory::IconLookup icons)
{
    WakeBase();
    factory_ = std::make_unique<SelectWidgetPanelFactory>(*content_, std::move(icons));
    ShowPanel();
    UpdateLayout();
    ResetContentPosition();
}

void SelectWidgetPanelView::UpdateLayout()
{
    // The radio-group editor's look is borrowed, as its panel is the closest kin.
    const auto* settings = PanelsUiSettings::Instance();
    const float height = settings ? settings->GetRadioButtonGroupEditorPanelHeight() : 5 * RowHeight();
    auto& rect = Transform();
    const auto* parent = Owner().Parent();
    rect.SetSizeDelta({parent ? parent->Transform().GetRect().width : rect.GetRect().width, height});
    if (settings) {
        SetMaxWidth(settings->GetPanelMaxWidth(AttributeEditorPanelType::RadioButtonGroup));
        _background->SetColor(settings->GetRadioButtonGroupEditorPanelColor());
    }
    FitContent();
    const auto position = OrientationTools::GetPanelPosition();
    SetPosition(position.x, position.y);
}

void SelectWidgetPanelView::FitContent()
{
    auto& content = content_->Transform();
    content.SetSizeDelta({0, static_cast<float>(menuItems_.size()) * RowHeight() + 2 * ListMargin()});
}

void SelectWidgetPanelView::ResetContentPosition()
{
    auto& content = content_->Transform();
    content.SetAnchoredPosition({content.AnchoredPosition().x, 0});
}

void SelectWidgetPanelView::CreateTabs(std::vector<std::shared_ptr<Core::Models::IWidget>> widgets) { BuildTabs(std::move(widgets)); }

engine::Task<void> SelectWidgetPanelView::BuildTabs(std::vector<std::shared_ptr<Core::Models::IWidget>> widgets)
{
    if (!factory_) {
        co_return;
    }
    // The token outlives a closed panel's factory; once cancelled nothing here is touched.
    const engine::CancellationToken token = factory_->Token();
    for (auto& widget : widgets) {
        if (!widget) {
            continue;
        }
        // Called outside the co_await, as the icon lookup is (see the factory).
        auto creating = factory_->CreateTab(std::move(widget));
        SelectWidgetPanelItemView* item = co_await creating;
        if (token.IsCancellationRequested()) {
            co_return;
        }
        if (item) {
            AddTab(*item);
        }
    }
}

void SelectWidgetPanelView::AddTab(SelectWidgetPanelItemView& item)
{
    PanelViewParts::PlaceTopRow(item.Owner(), RowHeight(), ListMargin() + static_cast<float>(menuItems_.size()) * RowHeight());
    clicks_.push_back(item.OnItemClicked.Subscribe([this, &item](PanelItemViewBase&) { SelectWidget(item.Model().Uid); }));
    menuItems_.push_back(&item);
    FitContent();
}

void SelectWidgetPanelView::SelectWidget(const std::string& uid)
{
    selectedWidget_ = uid;
    HighlightWidget(uid);
    if (onSelected_) {
        onSelected_(uid);
    }
}

void SelectWidgetPanelView::HighlightWidget(const std::string& uid)
{
    for (auto* item : menuItems_) {
        item->UpdateState(item->Model().Uid == uid ? InteractableComponentStateType::Selected : InteractableComponentStateType::Enabled);
    }
}

void SelectWidgetPanelView::MoveToWidget(const std::string& uid)
{
    for (const auto* item : menuItems_) {
        if (item->Model().Uid == uid) {
            ScrollTo(*item);
        }
    }
}

void SelectWidgetPanelView::ScrollTo(const SelectWidgetPanelItemView& target)
{
    Owner().GetScene().ForceUpdateCanvases();
    Core::Utils::ScrollRectExtend::ScrollToCenterVertical(*scrollRect_, target.Transform());
}

void SelectWidgetPanelView::ClearAllItems()
{
    for (auto it = menuItems_.rbegin(); it != menuItems_.rend(); ++it) {
        Owner().GetScene().Destroy((*it)->Owner());
    }
    menuItems_.clear();
    FitContent();
}

void SelectWidgetPanelView::DisablePanel()
{
    factory_.reset();
    onSelected_ = nullptr;
    clicks_.clear();
    ClearAllItems();
    DynamicUiPanel::DisablePanel();
}

} // namespace PVA::GUI
