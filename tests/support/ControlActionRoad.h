#pragma once

#include "model/values/ActionAttributeValue.h"
#include "model/widgets/WidgetTestKit.h"
#include "network/NetworkControlActionInfoConstructor.h"
#include "presentation/ControlFacade.h"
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
// stack says, the scene's touches.
inline PVA::GUI::Services::ControlEventInputTrigger::Settings TriggerSettings(const PresentationSupport::PresentationStack& stack)
{
    return {0.5f, [&stack] { return stack.mode == PVA::Core::States::AppModeType::View; },
            [&stack]() -> const std::vector<engine::TouchState>& { return stack.scene.GetScene().Touches(); }};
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

} // namespace ControlActionRoad
