#pragma once

#include <cstdint>
#include <string>

namespace PVA::Installers {

// Power saving, loading indicators, grid objects, slider tooltips and dynamic-control names
// (ServicesInstaller::Settings); times in seconds, brightness and fade values 0..1.
struct ServicesInstallerSettings {
    std::int32_t ScreenSleepTimeout = 0;
    float ScreenFadeTimeoutFast = 0;
    float ScreenFadeTimeoutSlow = 0;
    float DefaultScreenBrightness = 0;
    float ScreenFadeValueFast = 0;
    float ScreenFadeValueSlow = 0;
    bool SreenSleepDependOnInput = false;
    bool SreenSleepDependOnNetwork = false;
    std::string GuiPreloaderTemplate;
    std::string GuiLocalPreloaderTemplate;
    std::string PVWPreloaderTemplate;
    std::string ControlPreloaderTemplate;
    std::string EditorPreloaderTemplate;
    std::string GridCellObjectBaseTemplate;
    std::string GridBackgroundObjectBaseTemplate;
    std::string SliderTooltipTemplateHorizontal;
    std::string SliderTooltipTemplateVertical;
    std::string SliderTooltipTemplateVerticalRight;
    std::string DynamicParentSuffix;
    std::string DynamicTargetSuffix;
    std::string DynamicChildSuffix;
    // The most desktop lists waiting for the dynamic controls at once.
    std::int32_t DynamicRawDataQueueLimit = 1000;
};

} // namespace PVA::Installers
