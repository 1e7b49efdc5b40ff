#pragma once

#include "model/layouts/ApplicationLayoutModel.h"
#include "model/values/ActionAttributeValue.h"
#include "model/widgets/WidgetModel.h"
#include "model/widgets/WidgetTestKit.h"
#include "network/NetworkControlActionInfoConstructor.h"
#include "presentation/facades/ControlFacade.h"
#include "runtime/services/ControlEventInputTrigger.h"
#include "runtime/services/ToggleValueInActionMarshaler.h"
#include "support/PresentationStack.h"

#include <memory>
#include <optional>
#include <string>

namespace ControlActionRoad {

using namespace PVA::Core::Models;
using Constructor = PVA::Network::NetworkControlActionInfoConstructor;

// A stand-in catalogue: each action's control parameter is "cp-<kind>" named "Action.<kind>"; the
// checkbox "h-lock" is bound to the desktop through the gateway "gw-lock" without a value of its own.
inline Constructor::Lookups Lookups()
{
    Constructor::Lookups lookups;
    lookups.GetPropertyData = [](const Constructor::ControlPtr&, const IAttribute& attribute) {
        const std::string kind = EnumText(attribute.GetActionType());
        return std::optional<Constructor::PropertyData>(Constructor::PropertyData{"cp-" + kind, "Action." + kind});
    };
    lookups.FindGateway = [](const Constructor::ControlPtr&, const std::string& uid, ActionType) {
        return uid == "h-lock" ? std::optional<Constructor::ActionGateway>(Constructor::ActionGateway{"gw-lock", std::nullopt}) : std::nullopt;
    };
    lookups.ResolveToggle = [](Constructor::ControlPtr& target, const Constructor::ControlPtr& clicked, const Constructor::ActionGateway*) {
        return PVA::GUI::Services::ToggleValueInActionMarshaler::ResolveToggleControlClicked(target, clicked, std::nullopt, false);
    };
    return lookups;
}

// Gives the control an action of that kind with a value.
inline void AddAction(const std::shared_ptr<ControlModel>& control, ActionType kind, const std::string& value)
{
    const auto attribute = WidgetTest::AddAttribute(control, PropertyType::Action, AttributeType::Action, DynamicValue());
    attribute->SetValue(std::make_shared<ActionAttributeValue>(kind, DynamicValue(value)), false);
}

// The app's trigger settings on the stack's scene: a half-second long press, view mode as the
// stack says, the scene's touches, no context menus.
inline PVA::GUI::Services::ControlEventInputTrigger::Settings TriggerSettings(const PresentationSupport::PresentationStack& stack)
{
    return {0.5f, [&stack] { return stack.mode == PVA::Core::States::AppModeType::View; },
            [&stack]() -> const std::vector<engine::TouchState>& { return stack.scene.GetScene().Touches(); },
            [&stack] { return stack.mode == PVA::Core::States::AppModeType::Editor; }, nullptr};
}

// The model behind a drawn control view ("<Type>_<uid>"); null when it is not drawn.
inline std::shared_ptr<ControlModel> ModelOf(const PresentationSupport::PresentationStack& stack, const std::string& name)
{
    auto* view = stack.ViewOf(name);
    return view && view->FacadeReference() ? view->FacadeReference()->Control() : nullptr;
}

// The screen point at the centre of a drawn object, read from the scene as a finger would find it.
inline engine::Vector2 CentreOf(const PresentationSupport::PresentationStack& stack, const std::string& name)
{
    const auto corners = stack.Find(name)->Transform().GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5F;
}

// One widget "w" of layout "bench" with a 6 x 10 main panel holding the 3 x 2 button "button"
// (Tap "lights-on") and the 6 x 6 touchpad emulator "pad" (Drag "move"), every cell sized.
inline std::shared_ptr<ApplicationLayoutModel> ButtonAndTouchpad(PresentationSupport::PresentationStack& stack)
{
    auto layout = std::make_shared<ApplicationLayoutModel>();
    layout->SetUid("bench");
    auto widget = std::make_shared<WidgetModel>();
    widget->SetUid("w");
    widget->SetParent(layout);
    layout->AddChild(widget);
    auto main = stack.controlModels.Create(ControlType::MainPanel, widget, widget, PVA::Control::Dynamic::ControlRole::None);
    main->SetUid("main");
    main->ResizeInner({6, 10});
    const auto add = [&](ControlType type, const std::string& uid, engine::Vector2 position, engine::Vector2 size) {
        auto control = stack.controlModels.Create(type, widget, main, PVA::Control::Dynamic::ControlRole::None);
        control->SetUid(uid);
        control->Position().SetValue({position.x, position.y});
        control->OuterSize().SetValue({size.x, size.y});
        return control;
    };
    AddAction(add(ControlType::Button, "button", {1, 1}, {3, 2}), ActionType::Tap, "lights-on");
    AddAction(add(ControlType::TouchpadInputEmulator, "pad", {1, 4}, {6, 6}), ActionType::Drag, "move");
    stack.RefreshCells(*layout);
    return layout;
}

} // namespace ControlActionRoad
