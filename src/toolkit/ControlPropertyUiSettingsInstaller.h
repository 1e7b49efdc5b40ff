#pragma once

#include "engine/container/IInstaller.h"
#include "toolkit/ControlPropertySettingsRecords.h"

#include <filesystem>
#include <memory>

namespace PVA::GUI {

class ControlPropertyUiSettings;

// The editor's property, attribute and edit-option catalogue; binds its records and builds
// ControlPropertyUiSettings. It must outlive the container.
class ControlPropertyUiSettingsInstaller : public engine::IInstaller {
public:
    static constexpr const char* FileName = "ControlPropertyUiSettingsInstaller.json";

    // Fails with SettingsLoadError naming the file and the field.
    explicit ControlPropertyUiSettingsInstaller(const std::filesystem::path& settingsFolder);
    ~ControlPropertyUiSettingsInstaller() override;
    void InstallBindings(engine::Container& container) override;

    PropertySettings PropertiesSetting;
    AttributeSettings AttributesSetting;
    AttributeValueSettings AttributeValueSetting;
    PVA_THEME_FIELDS(PropertiesSetting, AttributesSetting, AttributeValueSetting)

private:
    std::unique_ptr<ControlPropertyUiSettings> uiSettings_;
};

} // namespace PVA::GUI
