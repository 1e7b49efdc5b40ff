/*
 * Listens for action commands from construction until Dispose and acts on two choices of the
 * control context menu. The information choice looks up the preview of the cached selected preset
 * and hands it to the dropdown menu, while the hiding choice reloads the list one frame later, if
 * the hidden group is the one shown. The callbacks and the dropdown controller may be empty or
 * null, and the step that needs a missing one is skipped.
 */
#include "panels/presets/PresetsMenuPanelActionCommandProcessor.h"

#include "engine/loop/Scheduler.h"
#include "foundation/utils/EnumUtils.h"
#include "foundation/view/EditorCachedObjects.h"
#include "model/controls/ControlModel.h"
#include "network/ActionCommandParser.h"
#include "network/events/NetworkEvents.h"
#include "shell/IDropdownMenuStateController.h"
#include "toolkit/theme/MenuThemeEnums.h"

namespace PVA::GUI {

// The handler captures this, so the subscription must not outlive the object: the destructor
// disposes it and copying is deleted. The dropdown controller is a plain pointer that is not owned
// here.
PresetsMenuPanelActionCommandProcessor::PresetsMenuPanelActionCommandProcessor(std::function<void()> loadHiddenControls,
                                                                               std::function<Core::Models::ControlGroup()> filteredPresetGroup,
                                                                               FakeModelProvider fakeModelProvider,
                                                                               IDropdownMenuStateController* dropdownMenuStateController)
    : _loadHiddenControls(std::move(loadHiddenControls)), _filteredPresetGroup(std::move(filteredPresetGroup)),
      _fakeModelProvider(std::move(fakeModelProvider)), _dropdownMenuStateController(dropdownMenuStateController)
{
    commands_ = Core::Signals::ActionCommandEvent::SubscribeToken([this](const Core::Signals::ActionCommandEvent::SignalData& data) {
        if (data.CommandObject.CommandType != Network::ActionCommandParser::CommandType::EditorControlContext) {
            return;
        }
        // The value may hold the option's name or its number. Text that parses as neither becomes
        // None, which matches no branch below.
        const auto option = MerrowinLab::EnumUtils::TryParseNameOrNumber<EditorControlContextOptionType>(data.CommandObject.Value)
                                .value_or(EditorControlContextOptionType::None);
        if (option == EditorControlContextOptionType::ControlInfo) {
            ShowSelectedPresetInfo();
        } else if (option == EditorControlContextOptionType::AddToHidden && _filteredPresetGroup &&
                   _filteredPresetGroup() == Core::Models::ControlGroup::Hidden) {
            // The control is hidden by the menu's own handler in this same call: the list follows it.
            if (auto* scheduler = engine::Scheduler::Current(); scheduler && _loadHiddenControls) {
                // Kept in a member so that Dispose can also let go of a reload still waiting for
                // its frame.
                reload_ = scheduler->NextFrame(_loadHiddenControls);
            }
        }
    });
}

// The destructor calls this again after an explicit call, so both steps have to bear being
// repeated.
void PresetsMenuPanelActionCommandProcessor::Dispose()
{
    commands_.Dispose();
    reload_.Dispose();
}

void PresetsMenuPanelActionCommandProcessor::ShowSelectedPresetInfo() const
{
    ShowPresetInfo(Core::Controllers::EditorCachedObjects::GetCachedSelectedPreset());
}

void PresetsMenuPanelActionCommandProcessor::ShowPresetInfo(const std::shared_ptr<Core::Models::IControlModelPreset>& preset) const
{
    // A null preset, an empty provider and a preset with no preview all end as null, and the
    // dropdown menu then keeps its present state.
    const auto preview = preset && _fakeModelProvider ? _fakeModelProvider(preset) : nullptr;
    if (preview && _dropdownMenuStateController) {
        _dropdownMenuStateController->SetState(DropdownMenuStateType::LayoutEntityInfo, preview);
    }
}

} // namespace PVA::GUI
