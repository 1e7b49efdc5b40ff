#include "menus/popups/ControlPresetFacade.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "model/presets/IControlModelPreset.h"
#include "presentation/facades/EntityFacade.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"

namespace PVA::GUI {

std::unique_ptr<engine::Component> ControlPresetFacade::Clone() const
{
    auto copy = std::make_unique<ControlPresetFacade>();
    copy->ControlBase = ControlBase;
    copy->Label = Label;
    copy->ClickButton = ClickButton;
    return copy;
}

void ControlPresetFacade::RemapReferences(const engine::CloneMap& map)
{
    ControlBase = map.Map(ControlBase.Get());
    Label = map.MapComponent(Label.Get());
    ClickButton = map.MapComponent(ClickButton.Get());
}

void ControlPresetFacade::Initialize(engine::SceneObject& parent, Preset preset, std::shared_ptr<EntityFacade> facade)
{
    model_ = std::move(preset);
    facade_ = std::move(facade);
    if (auto* label = Label.Get(); label && model_) {
        label->SetText(model_->Name());
    }
    Owner().SetParent(&parent, false);
    Owner().SetActive(true);
    if (auto* button = ClickButton.Get()) {
        click_ = button->OnClick.Subscribe([this] {
            if (OnClick) {
                OnClick(model_);
            }
        });
    }
}

void ControlPresetFacade::Dispose()
{
    click_ = {};
    // The preview's model is this item's own copy (it was leaked at every refill before).
    if (facade_) {
        facade_->DisposeWithOwnModel();
    }
    facade_.reset();
    Owner().GetScene().Destroy(Owner());
}

} // namespace PVA::GUI
