/*
 * Walks a widget's controls and answers questions about the widget from its General property, its
 * main panel or its lifetime state. The control walk hands each control it reaches to a callback.
 * The hidden and enabled queries share one attribute lookup and differ in their answer when it
 * finds nothing.
 */
#include "model/widgets/WidgetExtensions.h"

#include "model/contracts/IAttribute.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/controls/ControlModelOrientationProperties.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "model/widgets/IEntityWithPropertiesExtensions.h"

#include <algorithm>

namespace PVA::Core {

namespace {

using Models::AttributeType;
using Models::PropertyType;

std::shared_ptr<Models::IAttribute> GeneralAttribute(const std::shared_ptr<Models::IWidget>& widget, AttributeType type)
{
    // A null widget is allowed and gives a null attribute, so the callers need no test of their
    // own.
    const auto general = widget ? Network::IEntityWithPropertiesExtensions::GetProperty(*widget, PropertyType::General) : nullptr;
    return general ? general->GetAttribute(type) : nullptr;
}

} // namespace

void WidgetExtensions::IterateAllControls(const Models::IWidget& widget,
                                          const std::function<void(const std::shared_ptr<Models::ControlModel>&)>& action)
{
    // Walked by index because the callback may change the top-level list, which could leave an
    // iterator dangling.
    for (std::size_t i = 0; i < widget.Children().size(); ++i) {
        // The copied pointer keeps the control alive for its subtree walk, even if the action
        // removes it from the widget.
        const auto control = widget.Children()[i];
        action(control);
        Models::ControlModelExtensions::IterateAllControlsRecursive(control, action);
    }
}

Models::LazySequence<std::shared_ptr<Models::IAttribute>> WidgetExtensions::GetAllControlAttribute(const Models::IWidget& widget)
{
    // This list lives in the coroutine's frame, so the controls stay alive and the list stays
    // fixed while the walk is suspended.
    const auto controls = widget.GetAllControls();
    for (const auto& control : controls) {
        for (const auto& attribute : Network::IEntityWithPropertiesExtensions::GetAttributes(*control)) {
            co_yield attribute;
        }
    }
}

bool WidgetExtensions::IsOrientationEmpty(const Models::IWidget& widget, States::ApplicationOrientation orientation)
{
    const auto panel = widget.GetMainPanel();
    if (!panel) {
        return false;
    }
    const auto& children = panel->Children();
    // all_of is true for an empty list, so a panel without children is ruled out first. A child
    // without placement data counts as being at its default.
    return !children.empty() && std::all_of(children.begin(), children.end(), [&](const auto& child) {
        const auto& placement = child->OrientationProperties();
        return !placement || placement->IsDataDefault(orientation);
    });
}

bool WidgetExtensions::IsHidden(const std::shared_ptr<Models::IWidget>& widget)
{
    const auto hidden = GeneralAttribute(widget, AttributeType::Hidden);
    return hidden && hidden->GetValue<bool>();
}

bool WidgetExtensions::IsEnabled(const std::shared_ptr<Models::IWidget>& widget)
{
    const auto enabled = GeneralAttribute(widget, AttributeType::Enabled);
    return !enabled || enabled->GetValue<bool>();
}

std::shared_ptr<Models::IWidget> WidgetExtensions::HasNewWidget(const std::vector<std::shared_ptr<Models::IWidget>>& widgets)
{
    const auto found = std::find_if(widgets.begin(), widgets.end(), [](const auto& widget) {
        // Null entries are allowed and skipped.
        return widget && widget->EntityLifetimeState() == Models::EntityLifetimeState::New;
    });
    return found == widgets.end() ? nullptr : *found;
}

} // namespace PVA::Core
