#pragma once

#include <string>

namespace PVA::Installers {

// The view templates of layouts, widgets and each control kind (FactoriesInstaller::Settings).
struct FactoriesInstallerSettings {
    std::string LayoutTemplate;
    std::string WidgetTemplate;
    std::string ButtonTemplate;
    std::string PanelTemplate;
    std::string MainPanelTemplate;
    std::string TextTemplate;
    std::string CheckboxTemplate;
    std::string SwitchTemplate;
    std::string ProgressBarTemplate;
    std::string SliderTemplate;
    std::string InputFieldTemplate;
    std::string RadioButtonGroupTemplate;
    std::string ObsoleteToggle;
    std::string ToggleSwitchTemplate;
    std::string KeyboardInputEmulatorTemplate;
    std::string TouchpadInputEmulatorTemplate;
    std::string TabsTemplate;
    std::string TabTemplate;
    std::string ToggleBarTemplate;
    std::string StepperTemplate;
    std::string LineTemplate;
};

} // namespace PVA::Installers
