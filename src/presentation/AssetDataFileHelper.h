#pragma once

#include "link/info/InfoText.h"

#include <string>

namespace PVA::Core::Models {
class ControlModel;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// Names of the image archives, one per widget or preset: uid, "_", version ("0" without one).
// The archive name is also the key of the image asset store.
class AssetDataFileHelper {
public:
    static constexpr char ARCHIVE_NAME_VERSION_DELIMITER = '_';

    // The widget's uid and the version of its desktop record.
    static std::string GetArchiveName(const Core::Models::IWidget& widget);
    static std::string GetArchiveName(const std::string& uid, const NetworkCore::InfoText& version);
    // The uid of the preset's desktop record when it has one, else its preset uid, else its own uid.
    static std::string GetPresetArchiveName(const Core::Models::ControlModel& presetControl);
};

} // namespace PVA::GUI
