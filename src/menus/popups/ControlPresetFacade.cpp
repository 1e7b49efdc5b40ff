/*
 * Turns a cloned list item into a live entry for a preset or a hidden control, and takes it down
 * again. Both Initialize overloads store their model and preview and then meet in Wire, which
 * places the item and connects button and view to the handlers. The owner's callbacks are looked
 * up when an event fires, so they may be set after Initialize. Dispose must be the last call,
 * since it destroys the item's object.
 */
#include "menus/popups/ControlPresetFacade.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/RectTransform.h"
#include "menus/popups/ControlPresetView.h"
#include "model/controls/ControlModel.h"
#include "model/presets/IControlModelPreset.h"
#include "presentation/facades/EntityFacade.h"
#include "shell/IDropdownMenuStateController.h"
#include "shell/dropdowns/DropdownMenuWidgetEditorPresetContextData.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"

namespace PVA::GUI {

// Copies handle by handle, because a whole copy would also take the callbacks and share the
// preview that Dispose ends. A new authored handle belongs both here and in RemapReferences.
std::unique_ptr<engine::Component> ControlPresetFacade::Clone() const
{
    auto copy = std::make_unique<ControlPresetFacade>();
    copy->ControlBase = ControlBase;
    copy->Label = Label;
    copy->EditIcon = EditIcon;
    copy->ClickButton = ClickButton;
    copy->PresetView = PresetView;
    return copy;
}

void ControlPresetFacade::RemapReferences(const engine::CloneMap& map)
{
    ControlBase = map.Map(ControlBase.Get());
    Label = map.MapComponent(Label.Get());
    EditIcon = map.Map(EditIcon.Get());
    ClickButton = map.MapComponent(ClickButton.Get());
    PresetView = map.MapComponent(PresetView.Get());
}

void ControlPresetFacade::Initialize(engine::SceneObject& parent, Preset preset, std::shared_ptr<EntityFacade> facade)
{
    model_ = std::move(preset);
    facade_ = std::move(facade);
    // Reads `model_`, since `preset` has been moved from. A null preset gives an empty name and no
    // edit icon.
    Wire(parent, model_ ? model_->Name() : std::string(), model_ && model_->IsEditable());
}

void ControlPresetFacade::Initialize(engine::SceneObject& parent, std::shared_ptr<Core::Models::ControlModel> control,
                                     std::shared_ptr<EntityFacade> facade)
{
    // `model_` is not set on this path, so on a fresh item OnClick and OnDragOut pass a null
    // preset and a long press opens nothing; OnHiddenClick hands over the item itself.
    controlModel_ = std::move(control);
    facade_ = std::move(facade);
    Wire(parent, controlModel_ ? controlModel_->Name : std::string(), controlModel_ && controlModel_->IsEditable);
}

void ControlPresetFacade::Wire(engine::SceneObject& parent, const std::string& name, bool editable)
{
    if (auto* label = Label.Get()) {
        label->SetText(name);
    }
    Owner().SetParent(&parent, false);
    Owner().SetActive(true);
    if (auto* icon = EditIcon.Get()) {
        icon->SetActive(editable);
    }
    if (auto* button = ClickButton.Get()) {
        click_ = button->OnClick.Subscribe([this] { OnClickHandler(); });
    }
    if (auto* view = PresetView.Get()) {
        view->OnDraged = [this] {
            if (OnDragOut) {
                OnDragOut(model_);
            }
        };
        view->OnPress = [this] { OnPressHandler(); };
    }
}

void ControlPresetFacade::OnClickHandler()
{
    // The tap that ends a long press or a drag-out makes no second control.
    auto* view = PresetView.Get();
    if (view && view->TakeSwallowedTap()) {
        return;
    }
    if (OnClick) {
        OnClick(model_);
    }
    // Last: the handler may dispose this item.
    if (OnHiddenClick) {
        OnHiddenClick(*this);
    }
}

void ControlPresetFacade::OnPressHandler() const
{
    auto* menus = IDropdownMenuStateController::Instance();
    if (!model_ || !model_->IsEditable() || !menus) {
        return;
    }
    // This popup has no menu icon: the menu opens at the item's centre.
    const auto corners = Owner().Transform().GetWorldCorners();
    // Corners 0 and 2 lie opposite each other, so half their sum is the centre: (100, 200) and
    // (300, 260) give (200, 230).
    DropdownMenuWidgetEditorPresetContextData data{model_, (corners[0] + corners[2]) / 2};
    menus->SetState(DropdownMenuStateType::WidgetEditorPresetContext, data);
}

void ControlPresetFacade::Dispose()
{
    // The tap and the view's callbacks capture this item, so they are cut off before the preview
    // and the object go.
    click_ = {};
    if (auto* view = PresetView.Get()) {
        view->OnDraged = nullptr;
        view->OnPress = nullptr;
    }
    // The preview's model is this item's own copy (it was leaked at every refill before).
    if (facade_) {
        facade_->DisposeWithOwnModel();
    }
    facade_.reset();
    // Destroying the owner also ends this component, so nothing may touch a member after this
    // line.
    Owner().GetScene().Destroy(Owner());
}

} // namespace PVA::GUI
