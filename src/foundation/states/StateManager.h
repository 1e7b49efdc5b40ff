#pragma once

#include "engine/container/Container.h"
#include "foundation/utils/TypeIdentity.h"

#include <cstdint>
#include <optional>

namespace PVA::Core::Controllers {
class AppModeStateController;
class AppOrientationStateController;
class AppStateController;
class EditorStateController;
class GridStateController;
} // namespace PVA::Core::Controllers
namespace PVA::Core::States {
enum class AppModeType : std::int32_t;
enum class ApplicationOrientation : std::int32_t;
enum class ApplicationStateType : std::int32_t;
enum class EditorStateType;
enum class GridStateType;
enum class PresetEditorStateType;
} // namespace PVA::Core::States
namespace PVA::GUI {
class ActionBarStateController;
class EditorAttributePanelStateController;
class IconPickerStateController;
class NavigationDrawerStateController;
class ToolBarStateController;
} // namespace PVA::GUI
namespace PVA::Network {
class NetworkStateController;
enum class NetworkStateType;
} // namespace PVA::Network

namespace PVA::Core {

class ViewStateController;

// Static access to the container's state machines and their current state kinds. Each machine is
// resolved on first use and cached until the container is replaced. Main thread only. The
// accessors of the machines above the foundation are defined in the app layer, which sees them all.
class StateManager {
public:
    // Set by the composition root before anything asks; setting it drops the cached machines.
    static void SetContainer(engine::Container* container);
    static engine::Container* Container() { return container_; }

    static Controllers::AppStateController& AppStateController();
    static Controllers::AppModeStateController& AppModeStateController();
    static Controllers::AppOrientationStateController& AppOrientationStateController();
    static ::PVA::Core::ViewStateController& ViewStateController();
    static Controllers::EditorStateController& EditorStateController();
    static GUI::ToolBarStateController& ToolBarStateController();
    static Network::NetworkStateController& NetworkStateController();
    static GUI::ActionBarStateController& ActionBarStateController();
    // Spelled as its callers know it.
    static GUI::IconPickerStateController& IconPicketStateController();
    static GUI::NavigationDrawerStateController& NavigationDrawerStateController();
    static GUI::EditorAttributePanelStateController& EditorAttributePanelStateController();

    // The kind of the machine's current state; absent when the machine or its state is absent.
    static std::optional<States::AppModeType> AppModeStateType();
    static std::optional<States::ApplicationStateType> GetApplicationStateType();
    static std::optional<States::ApplicationOrientation> GetAppOrientation();
    static std::optional<States::GridStateType> GetGridStateType();
    static std::optional<States::EditorStateType> GetEditorStateType();
    static std::optional<States::PresetEditorStateType> GetPresetEditorState();
    static std::optional<Network::NetworkStateType> GetNetworkStateType();

    // The container's one T, cached. Without a container, or for a T the container does not hold,
    // it fails with engine::ResolveError.
    template <class T>
    static T& Get()
    {
        if (Cache<T>::Generation != generation_ || Cache<T>::Controller == nullptr) {
            Cache<T>::Controller = &RequireContainer(MerrowinLab::Utils::TypeOf<T>()).template Resolve<T>();
            Cache<T>::Generation = generation_;
        }
        return *Cache<T>::Controller;
    }

private:
    template <class T>
    struct Cache {
        static inline T* Controller = nullptr;
        static inline unsigned Generation = 0;
    };

    static engine::Container& RequireContainer(const MerrowinLab::Utils::TypeIdentity& wanted);

    // The kind of a machine's current state when it is a TState.
    template <class TState, class TMachine>
    static std::optional<typename TState::StateTypeEnum> KindOf(const TMachine* machine)
    {
        const auto* state = machine != nullptr ? dynamic_cast<const TState*>(machine->CurrentState()) : nullptr;
        if (state == nullptr) {
            return std::nullopt;
        }
        return state->StateType();
    }

    static inline engine::Container* container_ = nullptr;
    // Starts above every cache's initial generation, so nothing counts as cached before the first use.
    static inline unsigned generation_ = 1;
};

} // namespace PVA::Core
