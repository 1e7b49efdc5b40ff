/*
 * Lists the kinds of dialog with fixed numbers and, through EnumTraits, pairs each number with its
 * name as text.
 */
#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::GUI {

// The dialogs the app opens by kind; Default closes whatever dialog is open.
enum class DialogMenuStateType : std::int32_t {
    // Zero, so a value-initialised variable means no dialog.
    Default = 0,
    Simple = 1,
    AddToFavourite = 2,
    Info = 3,
    InternetConnection = 4,
    SendToEmail = 5,
    SaveWidget = 6,
    ShareWidget = 7,
    Unsubscribe = 8,
    Support = 9,
};

} // namespace PVA::GUI

template <>
struct MerrowinLab::EnumTraits<PVA::GUI::DialogMenuStateType> {
    using T = PVA::GUI::DialogMenuStateType;
    // The count is written by hand: a new kind needs its enumerator, an entry here and a higher
    // count, and an entry beyond the count does not compile.
    static constexpr std::array<EnumMember<T>, 10> Members{{
        {T::Default, "Default"},
        {T::Simple, "Simple"},
        {T::AddToFavourite, "AddToFavourite"},
        {T::Info, "Info"},
        {T::InternetConnection, "InternetConnection"},
        {T::SendToEmail, "SendToEmail"},
        {T::SaveWidget, "SaveWidget"},
        {T::ShareWidget, "ShareWidget"},
        {T::Unsubscribe, "Unsubscribe"},
        {T::Support, "Support"},
    }};
};
