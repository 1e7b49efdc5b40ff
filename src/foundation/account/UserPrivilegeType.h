/*
 * Defines the privilege types and, through an EnumTraits specialisation, the name text of each.
 * UserPrivilegeService maps the types to server ids, and UserPrivileges uses them to ask for a
 * right without handling ids. An enumerator added here also needs an entry in Members and a row in
 * the service's table, or lookups of its id throw.
 */
#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::User {

// The rights the desktop server grants, in the order of the privilege table.
enum class UserPrivilegeType : std::uint8_t {
    // Zero is also what UserPrivilegeData's Type{} starts as, so a row without a type would read
    // as this one.
    CreateBuiltInPlugin = 0,
    ViewBuiltInPlugin = 1,
    ModifyBuiltInPlugin = 2,
    DeleteBuiltInPlugin = 3,
    CreateAhkPlugin = 4,
    ViewAhkPluginNoScript = 5,
    ModifyAhkPlugin = 6,
    DeleteAhkPlugin = 7,
    ViewAhkPlugin = 8,
    GetPluginCatalog = 9,
    TerminateAccount = 10,
    CreateWidget = 11,
    ViewWidget = 12,
    ModifyWidget = 13,
    DeleteWidget = 14,
    GetWidgetMetadata = 15,
    UserSignout = 16,
    CompileLayout = 17,
    // The table describes this one as "Share Layout"; CanShareWidget checks it.
    ShareWidget = 18,
    UnsubscribeFromWidget = 19,
    SendScreenshotToPvw = 20,
};

} // namespace PVA::User

// The specialisation stands outside PVA::User because it must be declared in a namespace that
// encloses MerrowinLab.
template <>
struct MerrowinLab::EnumTraits<PVA::User::UserPrivilegeType> {
    using T = PVA::User::UserPrivilegeType;
    // The size is written out, so it has to grow together with the enum.
    static constexpr std::array<EnumMember<T>, 21> Members{{
        {T::CreateBuiltInPlugin, "CreateBuiltInPlugin"},
        {T::ViewBuiltInPlugin, "ViewBuiltInPlugin"},
        {T::ModifyBuiltInPlugin, "ModifyBuiltInPlugin"},
        {T::DeleteBuiltInPlugin, "DeleteBuiltInPlugin"},
        {T::CreateAhkPlugin, "CreateAhkPlugin"},
        {T::ViewAhkPluginNoScript, "ViewAhkPluginNoScript"},
        {T::ModifyAhkPlugin, "ModifyAhkPlugin"},
        {T::DeleteAhkPlugin, "DeleteAhkPlugin"},
        {T::ViewAhkPlugin, "ViewAhkPlugin"},
        {T::GetPluginCatalog, "GetPluginCatalog"},
        {T::TerminateAccount, "TerminateAccount"},
        {T::CreateWidget, "CreateWidget"},
        {T::ViewWidget, "ViewWidget"},
        {T::ModifyWidget, "ModifyWidget"},
        {T::DeleteWidget, "DeleteWidget"},
        {T::GetWidgetMetadata, "GetWidgetMetadata"},
        {T::UserSignout, "UserSignout"},
        {T::CompileLayout, "CompileLayout"},
        {T::ShareWidget, "ShareWidget"},
        {T::UnsubscribeFromWidget, "UnsubscribeFromWidget"},
        {T::SendScreenshotToPvw, "SendScreenshotToPvw"},
    }};
};
