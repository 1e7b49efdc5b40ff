#include "panels/widgets/SelectWidgetPanelView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/app/OrientationTools.h"
#include "model/contracts/IWidget.h"
#include "panels/framework/PanelViewParts.h"
#include "panels/widgets/SelectWidgetPanelItemView.h"
#include "toolkit/theme/PanelsUiSettings.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

DynamicUiPanel& SelectWidgetPanelView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& view = PanelViewParts::NewPanel<SelectWidgetPanelView>(scene, parent, "SelectWidgetPanel");
    view.content_ = &PanelViewParts::Stretch(scene, "Content", view.Owner());
    return view;
}

void SelectWidgetPanelView::EnablePanel()
{
    WakeBase();
    ShowPanel();
    UpdateLayout();
}

void SelectWidgetPanelView::UpdateLayout()
{
    // The radio-group editor's look is borrowed, as its panel is the closest kin.
    const auto* settings = PanelsUiSettings::Instance();
    const float rowHeight = ThemeRules::Px(56);
    const float height = std::max(settings ? settings->GetRadioButtonGroupEditorPanelHeight() : rowHeight,
                                  static_cast<float>(menuItems_.size()) * rowHeight + ThemeRules::Px(8));
    auto& rect = Transform();
    const auto* parent = Owner().Parent();
    rect.SetSizeDelta({parent ? parent->Transform().GetRect().width : rect.GetRect().width, height});
    if (settings) {
        SetMaxWidth(settings->GetPanelMaxWidth(AttributeEditorPanelType::RadioButtonGroup));
        _background->SetColor(settings->GetRadioButtonGroupEditorPanelColor());
    }
    for (std::size_t i = 0; i < menuItems_.size(); ++i) {
        PanelViewParts::PlaceTopRow(menuItems_[i]->Owner(), rowHeight, ThemeRules::Px(4) + static_cast<float>(i) * rowHeight);
    }
    const auto position = OrientationTools::GetPanelPosition();
    SetPosition(position.x, position.y);
}

void SelectWidgetPanelView::CreateTabs(const std::vector<std::shared_ptr<Core::Models::IWidget>>& widgets)
{
    for (const auto& widget : widgets) {
        if (!widget) {
            continue;
        }
        auto& item = SelectWidgetPanelItemView::Build(Owner().GetScene(), *content_);
        item.SetModel({widget->Uid(), widget->Name()});
        clicks_.push_back(item.OnItemClicked.Subscribe([this, &item](PanelItemViewBase&) { SelectWidget(item.Model().Uid); }));
        menuItems_.push_back(&item);
    }
    UpdateLayout();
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

void SelectWidgetPanelView::DisablePanel()
{
    onSelected_ = nullptr;
    clicks_.clear();
    for (auto it = menuItems_.rbegin(); it != menuItems_.rend(); ++it) {
        Owner().GetScene().Destroy((*it)->Owner());
    }
    menuItems_.clear();
    DynamicUiPanel::DisablePanel();
}

} // namespace PVA::GUI
