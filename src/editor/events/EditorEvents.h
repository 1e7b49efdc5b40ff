#pragma once

// Editor events.

#include "editor/states/EditorStateType.h"
#include "engine/scene/Vector3.h"
#include "foundation/events/EventBase.h"
#include "foundation/utils/EnumTraits.h"
#include "foundation/events/catalogue/AnyObject.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace PVA::Core::Models {
class ControlModel;
class ILayout;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core::Signals {

// The payload of EditorStateChangeEvent.
struct EditorStateChangeEventSignalData {
    PVA::Core::States::EditorStateType StateType{};

    EditorStateChangeEventSignalData() = default;
    explicit EditorStateChangeEventSignalData(PVA::Core::States::EditorStateType stateType) : StateType(std::move(stateType)) {}
};

// The editor switched its sub-state.
class EditorStateChangeEvent : public MerrowinLab::Events::EventBase<EditorStateChangeEvent, EditorStateChangeEventSignalData> {
public:
    using SignalData = EditorStateChangeEventSignalData;
};

// The payload of EditorStateWorkingWithControlEnteringEvent.
struct EditorStateWorkingWithControlEnteringEventSignalData {
    std::shared_ptr<PVA::Core::Models::ControlModel> ControlModel;

    EditorStateWorkingWithControlEnteringEventSignalData() = default;
    explicit EditorStateWorkingWithControlEnteringEventSignalData(std::shared_ptr<PVA::Core::Models::ControlModel> controlModel) : ControlModel(std::move(controlModel)) {}
};

// An editor state that works on a control was entered.
class EditorStateWorkingWithControlEnteringEvent : public MerrowinLab::Events::EventBase<EditorStateWorkingWithControlEnteringEvent, EditorStateWorkingWithControlEnteringEventSignalData> {
public:
    using SignalData = EditorStateWorkingWithControlEnteringEventSignalData;
};

// The payload of EditorStateWorkingWithControlExitingEvent.
struct EditorStateWorkingWithControlExitingEventSignalData {
    std::shared_ptr<PVA::Core::Models::ControlModel> ControlModel;

    EditorStateWorkingWithControlExitingEventSignalData() = default;
    explicit EditorStateWorkingWithControlExitingEventSignalData(std::shared_ptr<PVA::Core::Models::ControlModel> controlModel) : ControlModel(std::move(controlModel)) {}
};

// An editor state that works on a control was left.
class EditorStateWorkingWithControlExitingEvent : public MerrowinLab::Events::EventBase<EditorStateWorkingWithControlExitingEvent, EditorStateWorkingWithControlExitingEventSignalData> {
public:
    using SignalData = EditorStateWorkingWithControlExitingEventSignalData;
};

// The payload of SelectControlInMultipleSelectionStateEvent.
struct SelectControlInMultipleSelectionStateEventSignalData {
    std::shared_ptr<PVA::Core::Models::ControlModel> ControlModel;

    SelectControlInMultipleSelectionStateEventSignalData() = default;
    explicit SelectControlInMultipleSelectionStateEventSignalData(std::shared_ptr<PVA::Core::Models::ControlModel> controlModel) : ControlModel(std::move(controlModel)) {}
};

// A control was picked while several are being selected.
class SelectControlInMultipleSelectionStateEvent : public MerrowinLab::Events::EventBase<SelectControlInMultipleSelectionStateEvent, SelectControlInMultipleSelectionStateEventSignalData> {
public:
    using SignalData = SelectControlInMultipleSelectionStateEventSignalData;
};

// The payload of MultipleControlSelectionSelectInDropDownPanelEvent.
struct MultipleControlSelectionSelectInDropDownPanelEventSignalData {
    std::shared_ptr<PVA::Core::Models::ControlModel> ControlModel;

    MultipleControlSelectionSelectInDropDownPanelEventSignalData() = default;
    explicit MultipleControlSelectionSelectInDropDownPanelEventSignalData(std::shared_ptr<PVA::Core::Models::ControlModel> controlModel) : ControlModel(std::move(controlModel)) {}
};

// A control was picked in the control context menu.
class MultipleControlSelectionSelectInDropDownPanelEvent : public MerrowinLab::Events::EventBase<MultipleControlSelectionSelectInDropDownPanelEvent, MultipleControlSelectionSelectInDropDownPanelEventSignalData> {
public:
    using SignalData = MultipleControlSelectionSelectInDropDownPanelEventSignalData;
};

// The payload of MultipleControlSelectionStateExitEvent.
struct MultipleControlSelectionStateExitEventSignalData {
};

// The multiple selection ended.
class MultipleControlSelectionStateExitEvent : public MerrowinLab::Events::EventBase<MultipleControlSelectionStateExitEvent, MultipleControlSelectionStateExitEventSignalData> {
public:
    using SignalData = MultipleControlSelectionStateExitEventSignalData;
};

// The payload of EditorCheckWidgetDeletionEvent.
struct EditorCheckWidgetDeletionEventSignalData {
    std::function<void()> Callback;
    std::shared_ptr<PVA::Core::Models::IWidget> Widget;
};

// Check whether a widget must go when the layout's changes are reverted.
class EditorCheckWidgetDeletionEvent : public MerrowinLab::Events::EventBase<EditorCheckWidgetDeletionEvent, EditorCheckWidgetDeletionEventSignalData> {
public:
    using SignalData = EditorCheckWidgetDeletionEventSignalData;
};

// The payload of EditorCreateLayoutEvent.
struct EditorCreateLayoutEventSignalData {
    std::shared_ptr<PVA::Core::Models::ILayout> Layout;
};

// The editor made a layout.
class EditorCreateLayoutEvent : public MerrowinLab::Events::EventBase<EditorCreateLayoutEvent, EditorCreateLayoutEventSignalData> {
public:
    using SignalData = EditorCreateLayoutEventSignalData;
};

// The editor loaded or unloaded its layout.
class EditorLayoutLoadedEvent : public MerrowinLab::Events::EventBase<EditorLayoutLoadedEvent> {};

// The payload of EditorScaleEvent.
struct EditorScaleEventSignalData {
    engine::Vector3 CurrentLayoutScale;
    float DeltaScaleMultiplier = 0;
};

// The editor view was zoomed.
class EditorScaleEvent : public MerrowinLab::Events::EventBase<EditorScaleEvent, EditorScaleEventSignalData> {
public:
    using SignalData = EditorScaleEventSignalData;
};

// The payload of EditorWidgetChangedEvent.
struct EditorWidgetChangedEventSignalData {
    std::shared_ptr<PVA::Core::Models::IWidget> NextLoadedWidget;
};

// The editor moved to another widget.
class EditorWidgetChangedEvent : public MerrowinLab::Events::EventBase<EditorWidgetChangedEvent, EditorWidgetChangedEventSignalData> {
public:
    using SignalData = EditorWidgetChangedEventSignalData;
};

// What a GUIControllerEvent asks for (3, 5 and 7 are not used).
enum class GUIControllerEventSignalType : std::int32_t {
    None = 0,
    LoadLayout = 1,
    SaveLayout = 2,
    CreateControlFromPresetByDrag = 4,
    DeleteWidget = 6,
    RevertLayout = 8,
    CreateControlFromPresetByClick = 9,
};

// The payload of GUIControllerEvent.
struct GUIControllerEventSignalData {
    GUIControllerEventSignalType Type{};
    AnyObject Data;
    std::function<void()> Callback;

};

// A request to the GUI and editor controllers.
class GUIControllerEvent : public MerrowinLab::Events::EventBase<GUIControllerEvent, GUIControllerEventSignalData> {
public:
    using SignalData = GUIControllerEventSignalData;
    using SignalType = GUIControllerEventSignalType;
};

} // namespace PVA::Core::Signals

template <>
struct MerrowinLab::EnumTraits<PVA::Core::Signals::GUIControllerEventSignalType> {
    static constexpr std::array<EnumMember<PVA::Core::Signals::GUIControllerEventSignalType>, 7> Members{{
        {PVA::Core::Signals::GUIControllerEventSignalType::None, "None"},
        {PVA::Core::Signals::GUIControllerEventSignalType::LoadLayout, "LoadLayout"},
        {PVA::Core::Signals::GUIControllerEventSignalType::SaveLayout, "SaveLayout"},
        {PVA::Core::Signals::GUIControllerEventSignalType::CreateControlFromPresetByDrag, "CreateControlFromPresetByDrag"},
        {PVA::Core::Signals::GUIControllerEventSignalType::DeleteWidget, "DeleteWidget"},
        {PVA::Core::Signals::GUIControllerEventSignalType::RevertLayout, "RevertLayout"},
        {PVA::Core::Signals::GUIControllerEventSignalType::CreateControlFromPresetByClick, "CreateControlFromPresetByClick"},
    }};
};
