#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <array>
#include <memory>

namespace engine {
class EventTrigger;
class Text;
} // namespace engine

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class IControlEditorInput;

// A grid background that turns a press and drag into a move of its control; its title names the
// control's type. The links are set in the template; Construct gives it the control.
class GridBackgroundFacade final : public engine::Component {
public:
    GridBackgroundFacade() = default;
    // A copy is not wired: its entries are added when it starts.
    GridBackgroundFacade(const GridBackgroundFacade& other)
        : engine::Component(other), Title(other.Title), EventTrigger(other.EventTrigger)
    {
    }
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<GridBackgroundFacade>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    engine::Handle<engine::Text> Title;
    engine::Handle<engine::EventTrigger> EventTrigger;

    void Construct(std::shared_ptr<Core::Models::ControlModel> model, IControlEditorInput* editor);
    void Start() override;
    void OnPointerDown() { triggerClick_ = true; }
    void OnPointerUp();
    void OnPointerBeginDrag();
    bool TriggerClick() const { return triggerClick_; }

private:
    bool IsMainPanel() const;

    std::shared_ptr<Core::Models::ControlModel> model_;
    IControlEditorInput* editor_ = nullptr;
    bool triggerClick_ = false;
    std::array<engine::Subscription, 3> entries_;
};

} // namespace PVA::GUI
