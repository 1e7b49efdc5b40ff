#pragma once

#include "presentation/attributes/ImageSourceAttributeFacade.h"

#include <functional>
#include <memory>

namespace PVA::GUI {

class AttributeFacade;
class ShapeAttributeService;

// Makes the attribute facade kind of an attribute's type; a type drawn by nobody is logged and
// still gets a facade that draws nothing.
class AttributeFacadeFactory {
public:
    struct Services {
        Core::Services::ILogger* logger = nullptr;
        // The widget image archives; optional.
        AssetDataFileManager* assets = nullptr;
        // The app's vector icons by name; optional.
        ImageSourceAttributeFacade::IconLookup icons;
        // Whether the app is in view mode now; unset counts as view mode.
        std::function<bool()> viewMode;
        // The shape sprites; optional.
        ShapeAttributeService* shapes = nullptr;
    };

    explicit AttributeFacadeFactory(Services services) : services_(std::move(services)) {}

    std::unique_ptr<AttributeFacade> Create(const std::shared_ptr<Core::Models::IAttribute>& attribute,
                                            const std::shared_ptr<Core::Models::IProperty>& property, engine::SceneObject* target) const;

private:
    Services services_;
};

} // namespace PVA::GUI
