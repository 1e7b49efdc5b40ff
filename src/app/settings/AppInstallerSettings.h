#pragma once

#include "engine/scene/Color.h"
#include "model/values/GSize.h"

#include <cstdint>
#include <string>

namespace PVA::Installers {

// The app's own authored values (AppInstaller::Settings). View templates, textures and fonts are
// named: a template by the name its view registers, an image by its asset file name.
struct AppInstallerSettings {
    std::string MainCanvasTemplate;
    Core::Models::GSize screenSize;
    Core::Models::GSize minWidgetInnerSize;
    Core::Models::GSize maxWidgetInnerSize;
    Core::Models::GSize defaultWidgetInnerSize;
    Core::Models::GSize defaultPanelInnerSize;
    Core::Models::GSize defaultPanelOuterSize;
    Core::Models::GSize minPanelOuterSize;
    // Physical millimetres, turned into pixels with the screen's density.
    float defaultMainPanelCellSizeInMm = 0;
    float minControlSize = 0;
    float defaultGridCellSizeInMm = 0;
    Core::Models::GSize minControlSizeRatio;
    std::string XmlConfigsPath;
    std::string XmlConnectionWidgetFileName;
    std::string XmlControlPresetsFileName;
    std::string XmlBarGraphControlPresetsFileName;
    std::string PinnedLayoutUid;
    std::int32_t FakeActionBarHeight = 0;
    // Overwritten at start from the preference store.
    bool InAppNotifications = true;
    std::string MacrotypeFilePath;
    std::string HintFilePath;
    std::string ListableHintFilePath;
    engine::Color PresetEditorMainPanelColor;
    float PvwConnectionSearchTimeout = 0;
    // The Internet relay that connection codes connect through.
    std::string RelayServerAddress;
    std::int32_t RelayServerPort = 25565;
    std::int32_t UserPinnedWidgetCreationLimit = 0;
    std::string InvalidTextureDefault;
    // What the decoded pictures of one layout may take; a layout past it is not drawn.
    std::int32_t PictureBudgetMegabytes = 256;
};

} // namespace PVA::Installers
