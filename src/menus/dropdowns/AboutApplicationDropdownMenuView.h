#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "shell/MenuLayerViewParts.h"
#include "shell/dropdowns/IAboutSheetView.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Image;
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class Button;

// The About page: under the action bar, the screen's width and the rest of its height, with the
// app's name and version and a link to the product's support page.
class AboutApplicationDropdownMenuView final : public engine::Component, public IAboutSheetView {
public:
    struct Content {
        std::string Version;
        // The product's website; the link opens its support page.
        std::string Website;
        std::function<void(const std::string&)> OpenUrl;
        float ActionBarHeight = 0;
    };
    static AboutApplicationDropdownMenuView& Build(engine::Scene& scene, engine::SceneObject& guiLayer, Content content);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    MenuLayerViewParts Parts() const;
    void UpdateLayout() override;
    float CalculateYOfAboutMenu() const;
    void OpenUrl() const;
    Button* SupportLink() const { return link_.Get(); }

private:
    engine::ObjectHandle _dropdownRect;
    engine::Handle<engine::Image> _backgroundImage;
    engine::Handle<Button> link_;
    Content content_;
    engine::Subscription click_;
};

} // namespace PVA::GUI
