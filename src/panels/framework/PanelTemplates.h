#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class DynamicUiPanel;

// The panels' view templates by the key the theme names them with: each builds its panel under
// the given parent, hidden, and returns it.
class PanelTemplates {
public:
    using Builder = std::function<DynamicUiPanel&(engine::Scene&, engine::SceneObject& parent)>;

    void Register(std::string key, Builder builder) { builders_[std::move(key)] = std::move(builder); }
    // None for a key without a builder.
    const Builder* Find(std::string_view key) const
    {
        const auto found = builders_.find(key);
        return found == builders_.end() ? nullptr : &found->second;
    }

    // Every panel view this folder builds.
    static PanelTemplates WithAllPanels();

private:
    std::map<std::string, Builder, std::less<>> builders_;
};

} // namespace PVA::GUI
