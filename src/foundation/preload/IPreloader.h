#pragma once

#include "engine/scene/Vector2.h"
#include "foundation/preload/PreloaderType.h"

#include <string>

namespace engine {
class SceneObject;
}

namespace PVA::Core::Services {

class PreloaderView;

// A busy indicator. Starts hand out ids (GUID texts); only the id of the start that is showing ends it.
class IPreloader {
public:
    virtual ~IPreloader() = default;

    virtual PreloaderView* View() const = 0;
    virtual PreloaderType GetPreloaderType() const = 0;
    virtual std::string Start() = 0;
    // Shows the indicator inside `parent` at `position` where the kind supports it.
    virtual std::string StartLocal(engine::SceneObject& parent, engine::Vector2 position) = 0;
    virtual void End(const std::string& id) = 0;
    virtual bool IsLoading() const = 0;
};

} // namespace PVA::Core::Services
