#pragma once

#include "foundation/controllers/Singleton.h"

#include <string>

namespace PVA::Core::Models {

class ControlModel;

// What the model asks of the device's image store. The presentation's AssetDataFileManager
// publishes itself as the instance.
class IControlAssetStore : public Controllers::Singleton<IControlAssetStore> {
public:
    virtual ~IControlAssetStore() = default;

    // Marks the image Deleted under the control's key (its preset archive for a preset control,
    // else its widget's archive); nothing for a text that is not an image hash.
    virtual void TryDeleteAssetWithHash(const ControlModel& control, const std::string& hash) = 0;
};

} // namespace PVA::Core::Models
