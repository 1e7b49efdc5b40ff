#pragma once

#include "engine/scene/Vector2.h"
#include "foundation/app/ApplicationOrientation.h"

#include <functional>
#include <optional>
#include <stdexcept>

namespace PVA::GUI {

// The app's current orientation as the attribute panels see it, and the choices made by it.
class OrientationTools {
public:
    // L while the app is not composed or its orientation machine has no state yet.
    static Core::States::ApplicationOrientation Current();

    // Portrait while no orientation is known and for None and Any, which name no screen (the
    // default orientation's value rather than an error).
    template <class T>
    static T SelectOnOrientation(T landscapeValue, T portraitValue)
    {
        return IsLandscape() ? landscapeValue : portraitValue;
    }
    // Calls only the chosen function; throws std::logic_error while no orientation is known.
    template <class T>
    static T SelectOnOrientation(const std::function<T()>& landscape, const std::function<T()>& portrait)
    {
        if (!Known()) {
            throw std::logic_error("The app orientation is not known yet");
        }
        return IsLandscape() ? landscape() : portrait();
    }
    // Portrait while none is known; None and Any run neither action. An empty action is not run.
    static void InvokeOnOrientation(const std::function<void()>& landscape, const std::function<void()>& portrait);
    // Landscape presses the panel into the top right of the free area; portrait keeps its origin.
    static engine::Vector2 GetPanelPosition() { return SelectOnOrientation(engine::Vector2{10000, 10000}, engine::Vector2{0, 0}); }

private:
    static std::optional<Core::States::ApplicationOrientation> Raw();
    static bool Known() { return Raw().has_value(); }
    static bool IsLandscape() { return Raw() == Core::States::ApplicationOrientation::L; }
};

} // namespace PVA::GUI
