/*
 * Reads the toast record from its JSON file while the installer is being constructed, then
 * publishes it when the container asks for bindings. The file-local readers each turn one
 * SettingsReader node into a value, and ReadToastr joins their results into the whole record. Both
 * the container binding and the GUI::ToastrUiSettings object are made from the ToastrSettings
 * member, so the record is complete before either of them exists.
 */
#include "app/settings/ToastrSettingsInstaller.h"

#include "engine/container/Container.h"
#include "foundation/settings/SettingsReader.h"

// One name serves as both the member and the key: PVA_READ(TimeOut, Float) becomes out.TimeOut =
// in.Field("TimeOut").Float(). It needs locals called in and out, and renaming a member also
// changes the key that is looked up.
#define PVA_READ(field, kind) out.field = in.Field(#field).kind()

namespace PVA::Installers {
namespace {

using Settings = ToastrSettingsInstallerSettings;

// Entries keep the order of the list and are not merged, so a State listed twice gives two
// entries; an empty list gives an empty vector.
std::vector<GUI::InteractableComponentColorSettings> ReadColorStates(const SettingsReader& list)
{
    std::vector<GUI::InteractableComponentColorSettings> states;
    for (const SettingsReader& in : list.Items()) {
        GUI::InteractableComponentColorSettings out;
        out.State = in.Field("State").Enum<GUI::InteractableComponentStateType>();
        PVA_READ(Normal_ColorGlobalStateOverride, Bool);
        PVA_READ(Normal_Color, Color);
        PVA_READ(Pinned_ColorGlobalStateOverride, Bool);
        PVA_READ(Pinned_Color, Color);
        states.push_back(out);
    }
    return states;
}

GUI::Toast ReadToast(const SettingsReader& in)
{
    GUI::Toast out;
    PVA_READ(Id, Int);
    out.ToastType = in.Field("ToastType").Enum<GUI::ToastType>();
    out.ContextType = in.Field("ContextType").Enum<ToastContextType>();
    PVA_READ(Message, Text);
    PVA_READ(CustomDuration, Float);
    PVA_READ(ActionBtnText, Text);
    return out;
}

Settings ReadToastr(const SettingsReader& in)
{
    Settings out;
    PVA_READ(_hintTemplate, Text);
    PVA_READ(TimeOut, Float);
    PVA_READ(MinTimeOut, Float);
    PVA_READ(MaxTimeOut, Float);
    PVA_READ(FadeInOutDuration, Float);
    PVA_READ(ToastMinHeightPx, Float);
    PVA_READ(ToastAdditionalHeightPerTextRow, Float);
    PVA_READ(ToastAdditionalHeightForAction, Float);
    PVA_READ(AverageSignsUserReadPerSecond, Float);
    PVA_READ(ToastTextMargin, RectOffset);
    PVA_READ(ToastTextFontSize, Int);
    PVA_READ(ToastTextLetterSpacing, Float);
    PVA_READ(ToastTextFont, Text);
    out.ToastTextColorSettings = ReadColorStates(in.Field("ToastTextColorSettings"));
    PVA_READ(ToastActionTextMargin, RectOffset);
    PVA_READ(ToastActionTextFontSize, Int);
    PVA_READ(ToastActionTextLetterSpacing, Float);
    PVA_READ(ToastActionTextFont, Text);
    out.ToastActionTextColorSettings = ReadColorStates(in.Field("ToastActionTextColorSettings"));
    PVA_READ(ToastTemplate, Text);
    // PVA_READ would read from in and write to out, which here are the outer record, so the nested
    // entries spell out their fields.
    for (const SettingsReader& type : in.Field("Types").Items()) {
        Settings::ToastTypeSettings entry;
        entry.ToastType = type.Field("ToastType").Enum<GUI::ToastType>();
        entry.BackgroundColor = type.Field("BackgroundColor").Color();
        entry.Icon = type.Field("Icon").Text();
        entry.IconColor = type.Field("IconColor").Color();
        out.Types.push_back(entry);
    }
    for (const SettingsReader& toast : in.Field("Toasts").Items()) {
        out.Toasts.push_back(ReadToast(toast));
    }
    for (const SettingsReader& importance : in.Field("ToastImportance").Items()) {
        Settings::ToastImportanceSetting entry;
        entry.ToastType = importance.Field("ToastType").Enum<GUI::ToastType>();
        entry.Coefficient = importance.Field("Coefficient").Float();
        out.ToastImportance.push_back(entry);
    }
    return out;
}

} // namespace

// The read runs in the initialiser, so a read that throws leaves no installer behind to bind a
// half-filled record.
ToastrSettingsInstaller::ToastrSettingsInstaller(const std::filesystem::path& settingsFolder)
    : ToastrSettings(ReadToastr(SettingsReader::Open(settingsFolder / FileName).Field("ToastrSettings")))
{
}

void ToastrSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<ToastrSettingsInstallerSettings>().FromInstance(ToastrSettings);
    // uiSettings_ is declared after ToastrSettings and is therefore destroyed before the record it
    // was built over.
    uiSettings_ = std::make_unique<GUI::ToastrUiSettings>(ToastrSettings);
}

} // namespace PVA::Installers

#undef PVA_READ
