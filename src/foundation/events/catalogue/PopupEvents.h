#pragma once

// Popup, list-hint and toast events.

#include "engine/scene/Handle.h"
#include "foundation/events/EventBase.h"
#include "foundation/utils/EnumTraits.h"
#include "foundation/events/catalogue/AnyObject.h"
#include "foundation/events/catalogue/CustomMode.h"
#include "foundation/events/catalogue/DialogPopupData.h"
#include "foundation/events/catalogue/PopupType.h"
#include "foundation/events/catalogue/ToastContextType.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace PVA::Core::Signals {

// The payload of ShowPopupEvent.
struct ShowPopupEventSignalData {
    PopupType Type{};
    CustomMode Mode{};
    bool Show = false;
    bool Check = false;
    AnyObject Data;
    std::function<void(const AnyObject&)> Callback;

};

// Show or hide a popup.
class ShowPopupEvent : public MerrowinLab::Events::EventBase<ShowPopupEvent, ShowPopupEventSignalData> {
public:
    using SignalData = ShowPopupEventSignalData;
    // A popup callback; no payload uses it.
    using Callback = std::function<void(const AnyObject&)>;
};

// The payload of UpdatePopupEvent.
struct UpdatePopupEventSignalData {
    PVA::Core::Signals::PopupType PopupType{};
    AnyObject Args;
};

// Update an open popup.
class UpdatePopupEvent : public MerrowinLab::Events::EventBase<UpdatePopupEvent, UpdatePopupEventSignalData> {
public:
    using SignalData = UpdatePopupEventSignalData;
};

// The payload of ShowDialogPopupEvent.
struct ShowDialogPopupEventSignalData {
    std::string Message;
    std::vector<DialogPopupData> ButtonOptions;
};

// Show a dialog with buttons.
class ShowDialogPopupEvent : public MerrowinLab::Events::EventBase<ShowDialogPopupEvent, ShowDialogPopupEventSignalData> {
public:
    using SignalData = ShowDialogPopupEventSignalData;
};

// The payload of ShowInfoTextEvent.
struct ShowInfoTextEventSignalData {
    std::string Message;
};

// Show an information text.
class ShowInfoTextEvent : public MerrowinLab::Events::EventBase<ShowInfoTextEvent, ShowInfoTextEventSignalData> {
public:
    using SignalData = ShowInfoTextEventSignalData;
};

// What the control settings popup asks for.
enum class ControlSettingsPopupEventSignalAction : std::int32_t {
    OpenPluginManager = 0,
    OpenHotkeys = 1,
    OpenPcHooks = 2,
    OpenManual = 3,
};

// The payload of ControlSettingsPopupEvent.
struct ControlSettingsPopupEventSignalData {
    ControlSettingsPopupEventSignalAction Action{};

};

// An action of the control settings popup.
class ControlSettingsPopupEvent : public MerrowinLab::Events::EventBase<ControlSettingsPopupEvent, ControlSettingsPopupEventSignalData> {
public:
    using SignalData = ControlSettingsPopupEventSignalData;
    using SignalAction = ControlSettingsPopupEventSignalAction;
};

// The payload of CreateListHintEvent.
struct CreateListHintEventSignalData {
    std::string Key;
    engine::ObjectHandle TriggerButton;
    engine::ObjectHandle Panel;

    CreateListHintEventSignalData() = default;
    CreateListHintEventSignalData(std::string key, engine::ObjectHandle triggerButton, engine::ObjectHandle panel) : Key(std::move(key)), TriggerButton(std::move(triggerButton)), Panel(std::move(panel)) {}
};

// Show a list hint for a pressed trigger.
class CreateListHintEvent : public MerrowinLab::Events::EventBase<CreateListHintEvent, CreateListHintEventSignalData> {
public:
    using SignalData = CreateListHintEventSignalData;
};

// The payload of CreateToastEvent.
struct CreateToastEventSignalData {
    PVA::Installers::ToastContextType ContextType{};
    std::string Message;
    std::function<void()> Action;
    bool ShowSingle = false;

    CreateToastEventSignalData() = default;
    explicit CreateToastEventSignalData(PVA::Installers::ToastContextType context) : ContextType(context) {}
    CreateToastEventSignalData(PVA::Installers::ToastContextType context, std::string customMessage, bool showSingle = false)
        : ContextType(context), Message(std::move(customMessage)), ShowSingle(showSingle)
    {
    }
    CreateToastEventSignalData(PVA::Installers::ToastContextType context, std::function<void()> action)
        : ContextType(context), Action(std::move(action))
    {
    }
    CreateToastEventSignalData(PVA::Installers::ToastContextType context, std::function<void()> action,
                               std::string customMessage, bool showSingle = false)
        : ContextType(context), Message(std::move(customMessage)), Action(std::move(action)), ShowSingle(showSingle)
    {
    }
};

// Show a toast; the context picks the configured one, Message and Action override its text and action.
class CreateToastEvent : public MerrowinLab::Events::EventBase<CreateToastEvent, CreateToastEventSignalData> {
public:
    using SignalData = CreateToastEventSignalData;
};

} // namespace PVA::Core::Signals

template <>
struct MerrowinLab::EnumTraits<PVA::Core::Signals::ControlSettingsPopupEventSignalAction> {
    static constexpr std::array<EnumMember<PVA::Core::Signals::ControlSettingsPopupEventSignalAction>, 4> Members{{
        {PVA::Core::Signals::ControlSettingsPopupEventSignalAction::OpenPluginManager, "OpenPluginManager"},
        {PVA::Core::Signals::ControlSettingsPopupEventSignalAction::OpenHotkeys, "OpenHotkeys"},
        {PVA::Core::Signals::ControlSettingsPopupEventSignalAction::OpenPcHooks, "OpenPcHooks"},
        {PVA::Core::Signals::ControlSettingsPopupEventSignalAction::OpenManual, "OpenManual"},
    }};
};
