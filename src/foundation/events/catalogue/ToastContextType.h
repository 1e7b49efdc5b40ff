#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Installers {

// Which toast to show; its text, duration and colours come from the toast settings.
enum class ToastContextType : std::int32_t {
    GeneralException = 0,
    GeneralError = 1,
    SignInToModifyWidget = 2,
    SignInToCreateWidget = 3,
    SignInToAnyAction = 4,
    CopyControl = 5,
    PasteControl = 6,
    ControlInsertToLarge = 7,
    ControlInsertNoSpace = 8,
    PermissionDeniedCreateWidget = 9,
    PermissionDeniedDeleteWidget = 10,
    Connecting = 11,
    Connected = 12,
    Disconnected = 13,
    WidgetSaved = 14,
    PresetSaved = 15,
    WidgetDeleted = 16,
    ControlParamAssigned = 17,
    AppVersionMismatch = 18,
    CopyToClipboard = 19,
    Reconnecting = 20,
    EnableWifi = 21,
    PresetDeleted = 22,
    CreatePinnedWidgetLimit = 23,
    NewAppVersionAvailable = 24,
    GeneralWarning = 25,
    GeneralSuccess = 26,
};

} // namespace PVA::Installers

template <>
struct MerrowinLab::EnumTraits<PVA::Installers::ToastContextType> {
    static constexpr std::array<EnumMember<PVA::Installers::ToastContextType>, 27> Members{{
        {PVA::Installers::ToastContextType::GeneralException, "GeneralException"},
        {PVA::Installers::ToastContextType::GeneralError, "GeneralError"},
        {PVA::Installers::ToastContextType::SignInToModifyWidget, "SignInToModifyWidget"},
        {PVA::Installers::ToastContextType::SignInToCreateWidget, "SignInToCreateWidget"},
        {PVA::Installers::ToastContextType::SignInToAnyAction, "SignInToAnyAction"},
        {PVA::Installers::ToastContextType::CopyControl, "CopyControl"},
        {PVA::Installers::ToastContextType::PasteControl, "PasteControl"},
        {PVA::Installers::ToastContextType::ControlInsertToLarge, "ControlInsertToLarge"},
        {PVA::Installers::ToastContextType::ControlInsertNoSpace, "ControlInsertNoSpace"},
        {PVA::Installers::ToastContextType::PermissionDeniedCreateWidget, "PermissionDeniedCreateWidget"},
        {PVA::Installers::ToastContextType::PermissionDeniedDeleteWidget, "PermissionDeniedDeleteWidget"},
        {PVA::Installers::ToastContextType::Connecting, "Connecting"},
        {PVA::Installers::ToastContextType::Connected, "Connected"},
        {PVA::Installers::ToastContextType::Disconnected, "Disconnected"},
        {PVA::Installers::ToastContextType::WidgetSaved, "WidgetSaved"},
        {PVA::Installers::ToastContextType::PresetSaved, "PresetSaved"},
        {PVA::Installers::ToastContextType::WidgetDeleted, "WidgetDeleted"},
        {PVA::Installers::ToastContextType::ControlParamAssigned, "ControlParamAssigned"},
        {PVA::Installers::ToastContextType::AppVersionMismatch, "AppVersionMismatch"},
        {PVA::Installers::ToastContextType::CopyToClipboard, "CopyToClipboard"},
        {PVA::Installers::ToastContextType::Reconnecting, "Reconnecting"},
        {PVA::Installers::ToastContextType::EnableWifi, "EnableWifi"},
        {PVA::Installers::ToastContextType::PresetDeleted, "PresetDeleted"},
        {PVA::Installers::ToastContextType::CreatePinnedWidgetLimit, "CreatePinnedWidgetLimit"},
        {PVA::Installers::ToastContextType::NewAppVersionAvailable, "NewAppVersionAvailable"},
        {PVA::Installers::ToastContextType::GeneralWarning, "GeneralWarning"},
        {PVA::Installers::ToastContextType::GeneralSuccess, "GeneralSuccess"},
    }};
};
