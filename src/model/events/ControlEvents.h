#pragma once

// Control events.

#include "engine/scene/Vector2.h"
#include "foundation/events/EventBase.h"
#include "foundation/events/catalogue/AnyObject.h"
#include "model/enums/ActionType.h"
#include "model/enums/ControlFilterType.h"
#include "model/enums/GridPropType.h"

#include <memory>
#include <string>

namespace PVA::Core::Models {
class ControlModel;
class IWidget;
class TouchpadInputEmulatorModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {
class ControlFacade;
} // namespace PVA::GUI

namespace PVA::Core::Signals {

// The payload of ControlActionEvent.
struct ControlActionEventSignalData {
    std::shared_ptr<PVA::Core::Models::ControlModel> Control;
    PVA::Core::Models::ActionType ActionType{};
    AnyObject Value;
    bool FromUser = false;

    ControlActionEventSignalData() = default;
    // FromUser is true unless the raiser says otherwise.
    ControlActionEventSignalData(std::shared_ptr<PVA::Core::Models::ControlModel> control,
                                 PVA::Core::Models::ActionType actionType, AnyObject value, bool fromUser = true)
        : Control(std::move(control)), ActionType(actionType), Value(std::move(value)), FromUser(fromUser)
    {
    }

    // The payload's text form, for logs.
    std::string ToString() const;
};

// A user action on a control, for the desktop and the facades.
class ControlActionEvent : public MerrowinLab::Events::EventBase<ControlActionEvent, ControlActionEventSignalData> {
public:
    using SignalData = ControlActionEventSignalData;
};

// The payload of ControlBeginDragEvent.
struct ControlBeginDragEventData {
    std::shared_ptr<PVA::GUI::ControlFacade> Facade;
};

// A drag or scroll started on a control.
class ControlBeginDragEvent : public MerrowinLab::Events::EventBase<ControlBeginDragEvent, ControlBeginDragEventData> {
public:
    using Data = ControlBeginDragEventData;
};

// The payload of ControlEditorClickEvent.
struct ControlEditorClickEventSignalData {
    std::shared_ptr<PVA::Core::Models::ControlModel> Control;

    ControlEditorClickEventSignalData() = default;
    explicit ControlEditorClickEventSignalData(std::shared_ptr<PVA::Core::Models::ControlModel> control) : Control(std::move(control)) {}
};

// A control was clicked in the editor.
class ControlEditorClickEvent : public MerrowinLab::Events::EventBase<ControlEditorClickEvent, ControlEditorClickEventSignalData> {
public:
    using SignalData = ControlEditorClickEventSignalData;
};

// The payload of ControlParentChangedEvent.
struct ControlParentChangedEventSignalData {
    std::shared_ptr<PVA::Core::Models::ControlModel> OldParent;
    std::shared_ptr<PVA::Core::Models::ControlModel> NewParent;
    std::shared_ptr<PVA::Core::Models::ControlModel> Control;
};

// A control moved into another container.
class ControlParentChangedEvent : public MerrowinLab::Events::EventBase<ControlParentChangedEvent, ControlParentChangedEventSignalData> {
public:
    using SignalData = ControlParentChangedEventSignalData;
};

// The payload of ControlSelectedEvent.
struct ControlSelectedEventSignalData {
    std::shared_ptr<PVA::GUI::ControlFacade> Facade;
    bool Selected = false;

    ControlSelectedEventSignalData() = default;
    ControlSelectedEventSignalData(std::shared_ptr<PVA::GUI::ControlFacade> facade, bool selected) : Facade(std::move(facade)), Selected(std::move(selected)) {}
};

// A control was selected or deselected.
class ControlSelectedEvent : public MerrowinLab::Events::EventBase<ControlSelectedEvent, ControlSelectedEventSignalData> {
public:
    using SignalData = ControlSelectedEventSignalData;
};

// The payload of ControlGridPropertyChangedEvent.
struct ControlGridPropertyChangedEventSignalData {
    std::shared_ptr<PVA::Core::Models::ControlModel> Control;
    PVA::Core::Models::GridPropType PropType{};

    ControlGridPropertyChangedEventSignalData() = default;
    ControlGridPropertyChangedEventSignalData(std::shared_ptr<PVA::Core::Models::ControlModel> control, PVA::Core::Models::GridPropType propType) : Control(std::move(control)), PropType(std::move(propType)) {}
};

// A grid aspect of a control changed.
class ControlGridPropertyChangedEvent : public MerrowinLab::Events::EventBase<ControlGridPropertyChangedEvent, ControlGridPropertyChangedEventSignalData> {
public:
    using SignalData = ControlGridPropertyChangedEventSignalData;
};

// The payload of CloneableAttributeChangedEvent.
struct CloneableAttributeChangedEventData {
    std::shared_ptr<PVA::Core::Models::ControlModel> Control;
    bool IsCloneable = false;
    bool PreviousValue = false;

    CloneableAttributeChangedEventData() = default;
    CloneableAttributeChangedEventData(std::shared_ptr<PVA::Core::Models::ControlModel> control, bool isCloneable, bool previousValue) : Control(std::move(control)), IsCloneable(std::move(isCloneable)), PreviousValue(std::move(previousValue)) {}
};

// A control was made cloneable or not (sent on every call).
class CloneableAttributeChangedEvent : public MerrowinLab::Events::EventBase<CloneableAttributeChangedEvent, CloneableAttributeChangedEventData> {
public:
    using Data = CloneableAttributeChangedEventData;
};

// The payload of EnabledAttributeChangeEvent.
struct EnabledAttributeChangeEventSignalData {
    std::shared_ptr<PVA::Core::Models::ControlModel> Control;
    std::shared_ptr<PVA::Core::Models::IWidget> Widget;
    bool IsEnabled = false;
};

// A control's enabled attribute changed.
class EnabledAttributeChangeEvent : public MerrowinLab::Events::EventBase<EnabledAttributeChangeEvent, EnabledAttributeChangeEventSignalData> {
public:
    using SignalData = EnabledAttributeChangeEventSignalData;
};

// The payload of DynamicControlHighlightEvent.
struct DynamicControlHighlightEventSignalData {
    std::shared_ptr<PVA::Core::Models::ControlModel> Control;
    bool IsCloneable = false;
    bool ExitState = false;
};

// Highlight a dynamic control cluster.
class DynamicControlHighlightEvent : public MerrowinLab::Events::EventBase<DynamicControlHighlightEvent, DynamicControlHighlightEventSignalData> {
public:
    using SignalData = DynamicControlHighlightEventSignalData;
};

// The payload of SetControlFilterEvent.
struct SetControlFilterEventSignalData {
    PVA::Core::Models::ControlFilterType ControlFilterType{};
    std::shared_ptr<PVA::Core::Models::ControlModel> Control;
};

// A control filter choice; the payload also types ControlFilter.ApplyFilter.
class SetControlFilterEvent : public MerrowinLab::Events::EventBase<SetControlFilterEvent, SetControlFilterEventSignalData> {
public:
    using SignalData = SetControlFilterEventSignalData;
};

// The payload of TouchpadEmulatorTapDownEvent.
struct TouchpadEmulatorTapDownEventData {
    engine::Vector2 TapPosition;
    std::shared_ptr<PVA::Core::Models::TouchpadInputEmulatorModel> Model;

    TouchpadEmulatorTapDownEventData() = default;
    TouchpadEmulatorTapDownEventData(engine::Vector2 tapPosition, std::shared_ptr<PVA::Core::Models::TouchpadInputEmulatorModel> model) : TapPosition(std::move(tapPosition)), Model(std::move(model)) {}
};

// The touchpad emulator was pressed.
class TouchpadEmulatorTapDownEvent : public MerrowinLab::Events::EventBase<TouchpadEmulatorTapDownEvent, TouchpadEmulatorTapDownEventData> {
public:
    using Data = TouchpadEmulatorTapDownEventData;
};

// The payload of TouchpadEmulatorTapUpEvent.
struct TouchpadEmulatorTapUpEventData {
    engine::Vector2 TapPosition;
    std::shared_ptr<PVA::Core::Models::TouchpadInputEmulatorModel> Model;

    TouchpadEmulatorTapUpEventData() = default;
    TouchpadEmulatorTapUpEventData(engine::Vector2 tapPosition, std::shared_ptr<PVA::Core::Models::TouchpadInputEmulatorModel> model) : TapPosition(std::move(tapPosition)), Model(std::move(model)) {}
};

// The touchpad emulator was released.
class TouchpadEmulatorTapUpEvent : public MerrowinLab::Events::EventBase<TouchpadEmulatorTapUpEvent, TouchpadEmulatorTapUpEventData> {
public:
    using Data = TouchpadEmulatorTapUpEventData;
};

} // namespace PVA::Core::Signals
