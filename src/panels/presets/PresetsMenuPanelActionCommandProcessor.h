#pragma once

#include "engine/reactive/Disposable.h"
#include "model/enums/ControlGroup.h"

#include <functional>
#include <memory>

namespace PVA::Core::Models {
class ControlModel;
class IControlModelPreset;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class IDropdownMenuStateController;

// What the presets panel does with the control context menu's choices while it is enabled: the
// chosen preset's information, and a reload of the hidden controls after one more was hidden.
class PresetsMenuPanelActionCommandProcessor final : public engine::IDisposable {
public:
    using FakeModelProvider = std::function<std::shared_ptr<Core::Models::ControlModel>(const std::shared_ptr<Core::Models::IControlModelPreset>&)>;

    PresetsMenuPanelActionCommandProcessor(std::function<void()> loadHiddenControls, std::function<Core::Models::ControlGroup()> filteredPresetGroup,
                                           FakeModelProvider fakeModelProvider, IDropdownMenuStateController* dropdownMenuStateController);
    ~PresetsMenuPanelActionCommandProcessor() override { Dispose(); }
    PresetsMenuPanelActionCommandProcessor(const PresetsMenuPanelActionCommandProcessor&) = delete;
    PresetsMenuPanelActionCommandProcessor& operator=(const PresetsMenuPanelActionCommandProcessor&) = delete;

    void Dispose() override;
    // The information of the preset the preset context menu was opened on.
    void ShowSelectedPresetInfo() const;
    // The information of the preview showing the preset; nothing when no item shows it.
    void ShowPresetInfo(const std::shared_ptr<Core::Models::IControlModelPreset>& preset) const;

private:
    std::function<void()> _loadHiddenControls;
    std::function<Core::Models::ControlGroup()> _filteredPresetGroup;
    FakeModelProvider _fakeModelProvider;
    IDropdownMenuStateController* _dropdownMenuStateController;
    engine::Subscription commands_;
    engine::Subscription reload_;
};

} // namespace PVA::GUI
