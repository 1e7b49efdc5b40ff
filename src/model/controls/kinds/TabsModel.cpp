#include "model/controls/kinds/TabsModel.h"

#include "model/events/ExecuteCommandEvent.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/utils/BankersRounding.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IControlFacade.h"
#include "model/contracts/IControlsCloneController.h"
#include "model/contracts/IEditorCommandFactory.h"
#include "model/contracts/IGridController.h"
#include "model/contracts/IProperty.h"
#include "model/controls/kinds/ButtonModel.h"
#include "model/controls/kinds/ControlDeletion.h"
#include "model/controls/kinds/TabModel.h"
#include "model/controls/kinds/TabsAlignmentStrategyBottom.h"
#include "model/controls/kinds/TabsAlignmentStrategyLeft.h"
#include "model/controls/kinds/TabsAlignmentStrategyRight.h"
#include "model/controls/kinds/TabsAlignmentStrategyTop.h"
#include "model/services/ApproximateFloat.h"

#include <algorithm>

namespace PVA::Core::Models {

namespace {

template <class Kind>
std::vector<std::shared_ptr<Kind>> ChildrenOf(const ControlModel& control)
{
    std::vector<std::shared_ptr<Kind>> result;
    for (const auto& child : control.Children()) {
        if (auto kind = std::dynamic_pointer_cast<Kind>(child)) {
            result.push_back(std::move(kind));
        }
    }
    return result;
}

template <class Kind>
int IndexOf(const std::vector<std::shared_ptr<Kind>>& items, const std::shared_ptr<ControlModel>& control)
{
    const auto it = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item == control; });
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

std::shared_ptr<IAttribute> AttributeOf(const std::shared_ptr<ControlModel>& control, PropertyType property,
                                        AttributeType attribute)
{
    const auto prop = control ? control->GetProperty(property) : nullptr;
    return prop ? prop->GetAttribute(attribute) : nullptr;
}

} // namespace

TabsModel::TabsModel(IControlsCloneController* controlsCloneController)
    : ControlModelOf("", ControlType::Tabs), controlsCloneController_(controlsCloneController)
{
    SetControlGroup(ControlGroup::Panel);
    subscriptions_.Add(OuterSize().SubscribeSkipCurrent([this](const GSize&) { OnSizeChanged(); }));
    subscriptions_.Add(InnerSize().SubscribeSkipCurrent([this](const GSize&) { OnSizeChanged(); }));
}

std::vector<std::shared_ptr<ButtonModel>> TabsModel::Buttons() const
{
    return ChildrenOf<ButtonModel>(*this);
}

std::vector<std::shared_ptr<TabModel>> TabsModel::Tabs() const
{
    return ChildrenOf<TabModel>(*this);
}

float TabsModel::ButtonHeight() const
{
    const double strip = MerrowinLab::Utils::BankersRounding::Round(0.09 * InnerSize().Value().height, 2);
    return std::max(1.0f, static_cast<float>(strip));
}

std::unique_ptr<TabsAlignmentStrategy> TabsModel::AlignmentStrategy()
{
    const auto group = GetProperty(PropertyType::Group);
    const auto anchor = group ? group->GetAttribute(AttributeType::Anchor) : nullptr;
    const std::string side = anchor ? anchor->GetValue()->Value.ToString() : std::string();
    if (side == "Left") {
        return std::make_unique<TabsAlignmentStrategyLeft>(*this);
    }
    if (side == "Right") {
        return std::make_unique<TabsAlignmentStrategyRight>(*this);
    }
    if (side == "Top") {
        return std::make_unique<TabsAlignmentStrategyTop>(*this);
    }
    return std::make_unique<TabsAlignmentStrategyBottom>(*this);
}

void TabsModel::AlignButtons()
{
    AlignmentStrategy()->Align();
}

void TabsModel::OnSizeChanged()
{
    if (!IsPreset()) {
        ResizeInner(OuterSize().Value());
    }
    if (!Tabs().empty()) {
        AlignButtons();
    }
}

void TabsModel::AddChildModel(const std::shared_ptr<ControlModel>& child)
{
    ControlModel::AddChildModel(child);
    if (!std::dynamic_pointer_cast<TabModel>(child)) {
        return;
    }
    frames_.NextFrame([this] {
        AlignButtons();
        if (auto* grid = IGridController::Instance()) {
            grid->RecalculateChildrenGridForInnerSizeParent(
                std::static_pointer_cast<ControlModel>(shared_from_this()));
        }
    });
}

void TabsModel::RemoveChildModel(const std::shared_ptr<ControlModel>& child)
{
    const auto buttons = Buttons();
    const auto tabs = Tabs();
    const bool paired = buttons.size() == tabs.size();
    std::shared_ptr<ControlModel> partner;
    if (std::dynamic_pointer_cast<ButtonModel>(child) && paired) {
        const int index = IndexOf(buttons, child);
        partner = index >= 0 ? tabs[index] : nullptr;
    } else if (std::dynamic_pointer_cast<TabModel>(child) && paired) {
        const int index = IndexOf(tabs, child);
        partner = index >= 0 ? buttons[index] : nullptr;
    }
    ControlModel::RemoveChildModel(child);
    if (partner) {
        ControlDeletion::DeleteControl(partner);
    }
    AlignButtons();
    SelectFirstTab();
}

void TabsModel::SelectFirstTab()
{
    // With no page left there is nothing to select.
    const auto tabs = Tabs();
    if (!tabs.empty()) {
        SelectTab(tabs.front());
    }
}

void TabsModel::AddNewTab()
{
    CreateTab();
    CreateButton();
}

void TabsModel::CreateTab()
{
    const auto tabs = Tabs();
    if (tabs.empty() || controlsCloneController_ == nullptr) {
        return;
    }
    controlsCloneController_->CloneControl(
        tabs.front(), 1,
        [](const std::vector<std::shared_ptr<ControlModel>>& clones) {
            for (const auto& page : clones) {
                const auto children = page->Children();
                for (const auto& child : children) {
                    ControlDeletion::DeleteControl(child);
                }
            }
        },
        [] {});
}

void TabsModel::CreateButton()
{
    const auto buttons = Buttons();
    if (buttons.empty() || controlsCloneController_ == nullptr) {
        return;
    }
    controlsCloneController_->CloneControl(
        buttons.front(), 1,
        [this](const std::vector<std::shared_ptr<ControlModel>>& clones) {
            for (const auto& button : clones) {
                const auto facade = button->Facade();
                if (!facade) {
                    continue;
                }
                // Re-shown a frame later so the view picks up its new place.
                facade->SetViewActive(false);
                frames_.NextFrame([weak = std::weak_ptr(facade)] {
                    if (const auto view = weak.lock(); view && !view->IsDisposed()) {
                        view->SetViewActive(true);
                    }
                });
            }
        },
        [] {});
}

bool TabsModel::IsThisMyButton(const std::shared_ptr<ControlModel>& control) const
{
    if (!control) {
        return false;
    }
    const auto buttons = Buttons();
    return std::any_of(buttons.begin(), buttons.end(), [&](const auto& button) { return button->Uid() == control->Uid(); });
}

int TabsModel::IndexOfButton(const std::shared_ptr<ControlModel>& control) const
{
    return IndexOf(Buttons(), control);
}

int TabsModel::IndexOfPanel(const std::shared_ptr<ControlModel>& control) const
{
    return IndexOf(Tabs(), control);
}

std::shared_ptr<TabModel> TabsModel::ChoosePanel(const std::shared_ptr<ControlModel>& button) const
{
    const int index = IndexOfButton(button);
    const auto tabs = Tabs();
    return index >= 0 && index < static_cast<int>(tabs.size()) ? tabs[index] : nullptr;
}

void TabsModel::SelectPanelFromButton(const std::shared_ptr<ControlModel>& button)
{
    SelectTab(ChoosePanel(button));
}

void TabsModel::SelectTab(const std::shared_ptr<TabModel>& page)
{
    if (!page) {
        MerrowinLab::Utils::AppLogger::PrintError("TabsModel: SelectTab - tabToSelect is null");
        return;
    }
    const auto buttons = Buttons();
    const auto tabs = Tabs();
    const auto buttonAt = [&](std::size_t index) { return index < buttons.size() ? buttons[index] : nullptr; };
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i] != page) {
            SetHidden(tabs[i], true, true);
            SetAlpha(buttonAt(i), DisableAlpha);
        }
    }
    SetHidden(page, false, true);
    SetAlpha(buttonAt(static_cast<std::size_t>(IndexOfPanel(page))), 1.0f);
}

void TabsModel::SetHidden(const std::shared_ptr<ControlModel>& page, bool hidden, bool asCommand)
{
    const auto attribute = AttributeOf(page, PropertyType::General, AttributeType::Hidden);
    if (!attribute) {
        return;
    }
    const auto value = std::make_shared<AttributeValue>(hidden);
    if (asCommand) {
        if (const auto* commands = IEditorCommandFactory::Instance()) {
            Signals::ExecuteCommandEvent::Invoke({commands->CreateSetAttributeValueCommand(attribute, value, false)});
        }
    } else {
        attribute->SetValue(value, true);
    }
}

void TabsModel::SetAlpha(const std::shared_ptr<ControlModel>& button, float alpha, bool setDirty)
{
    const auto attribute = AttributeOf(button, PropertyType::Background, AttributeType::Color);
    const auto color = attribute ? attribute->GetValue()->Value.As<engine::Color>() : std::nullopt;
    if (!color) {
        return;
    }
    auto faded = *color;
    faded.a = alpha;
    attribute->SetValue(std::make_shared<AttributeValue>(faded), setDirty);
}

float TabsModel::GetBackgroundAlpha(const std::shared_ptr<ControlModel>& button)
{
    const auto attribute = AttributeOf(button, PropertyType::Background, AttributeType::Color);
    const auto color = attribute ? attribute->GetValue()->Value.As<engine::Color>() : std::nullopt;
    return color ? color->a : DisableAlpha;
}

void TabsModel::FocusButtonsBorders()
{
    for (const auto& button : Buttons()) {
        if (const auto& facade = button->Facade()) {
            facade->EnableBorder(ApproximateFloat::Equal(GetBackgroundAlpha(button), 1.0f));
        }
    }
}

void TabsModel::OnParsingEnd()
{
    frames_.NextFrame([this] {
        const auto buttons = Buttons();
        const auto opaque = std::find_if(buttons.begin(), buttons.end(), [](const auto& button) {
            return ApproximateFloat::Equal(GetBackgroundAlpha(button), 1.0f);
        });
        if (opaque == buttons.end()) {
            return;
        }
        const auto selected = static_cast<std::size_t>(opaque - buttons.begin());
        const auto tabs = Tabs();
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            SetHidden(tabs[i], i != selected, false);
        }
        // A record with more than one opaque button would show them all chosen: only the first is.
        for (std::size_t i = selected + 1; i < buttons.size(); ++i) {
            SetAlpha(buttons[i], DisableAlpha, false);
        }
    });
}

} // namespace PVA::Core::Models
