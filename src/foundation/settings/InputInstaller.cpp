#include "foundation/settings/InputInstaller.h"

#include "engine/container/Container.h"
#include "foundation/settings/SettingsReader.h"

#define PVA_READ(field, kind) out.field = in.Field(#field).kind()

namespace PVA::Installers {
namespace {

InputInstallerSettings ReadInput(const SettingsReader& in)
{
    InputInstallerSettings out;
    PVA_READ(pressDelayTime, Float);
    PVA_READ(pressDelayTimeEditor, Float);
    PVA_READ(millisecondsForDoubleClick, Float);
    PVA_READ(longTapDelayTime, Float);
    PVA_READ(AutoRepeatDelay, Int);
    PVA_READ(AutoRepeatRate, Int);
    return out;
}

} // namespace

InputInstaller::InputInstaller(const std::filesystem::path& settingsFolder)
    : InputSettings(ReadInput(SettingsReader::Open(settingsFolder / FileName).Field("InputSettings")))
{
}

void InputInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<InputInstallerSettings>().FromInstance(InputSettings);
}

} // namespace PVA::Installers

#undef PVA_READ
