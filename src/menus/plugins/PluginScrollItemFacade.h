#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Handle.h"
#include "model/enums/PluginParamDirection.h"
#include "shell/images/ImageProvider.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Scheduler;
class SceneObject;
class Sprite;
} // namespace engine

namespace PVA::Network {
class INetworkPluginEntity;
} // namespace PVA::Network

namespace PVA::GUI {

class PluginScrollItemView;

// Binds one entry of the desktop's plugin catalogue (a category, a sub-category, a plugin or a
// plugin parameter) to a row of a plugin list: its icon, its text (which scrolls sideways once it
// is wider than the row) and, on an enabled row, the forward and body buttons. Main thread only.
class PluginScrollItemFacade {
public:
    using Entity = std::shared_ptr<Network::INetworkPluginEntity>;
    struct Services {
        const ImageProvider* Images = nullptr;
        SpriteSource Sprites;
        // Runs the one-second scroll check; none runs it never.
        engine::Scheduler* Scheduler = nullptr;
    };

    // Rows made today are not enabled: they show their ground and ignore clicks.
    PluginScrollItemFacade(std::vector<std::string> types, bool isArray, engine::SceneObject& parent, PluginScrollItemView& view, Entity entity,
                           Network::PluginParamDirection direction, Services services, bool isEnabled = false);
    ~PluginScrollItemFacade();
    PluginScrollItemFacade(const PluginScrollItemFacade&) = delete;
    PluginScrollItemFacade& operator=(const PluginScrollItemFacade&) = delete;

    std::function<void(const Entity&)> OnSelect;
    std::function<void(const Entity&)> OnClick;

    PluginScrollItemView* View() const { return view_.Get(); }
    // Ends the checks and buttons and destroys the row's object.
    void Dispose();
    // The text scrolls only while it is wider than its scroll view.
    void FixScroll();

private:
    void InitializeForPluginCategory();
    void InitializeForPluginSubCategory();
    void InitializeForPlugin();
    void InitializeForPluginParams();
    void Fill(const std::string& text, const std::optional<std::string>& sprite);
    void SetBackgroundColor();
    void CheckScroll() const;

    std::vector<std::string> types_;
    bool isArray_;
    engine::Handle<PluginScrollItemView> view_;
    Entity entity_;
    Network::PluginParamDirection direction_;
    Services services_;
    bool isEnabled_;
    engine::CompositeDisposable disposables_;
};

} // namespace PVA::GUI
