#pragma once

#include "foundation/controllers/Singleton.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
class IControlModelPreset;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {

// What the edit session needs of the controls controller to insert a preset, reached through
// Instance(); the controls controller implements it.
class IPresetControlMaker : public Singleton<IPresetControlMaker> {
public:
    virtual ~IPresetControlMaker() = default;
    // 0 when the preset fits into the parent; a refusal shows its own toast.
    virtual int GetControlInsertStatus(const Models::IControlModelPreset& preset, const std::shared_ptr<Models::ControlModel>& parent) = 0;
    // A control made from the preset under the parent (or a descendant with room), or none.
    virtual std::shared_ptr<Models::ControlModel> CreateModel(const std::shared_ptr<Models::IControlModelPreset>& preset,
                                                              const std::shared_ptr<Models::ControlModel>& parent, bool deep, bool manualInsert) = 0;
};

} // namespace PVA::Core::Controllers
