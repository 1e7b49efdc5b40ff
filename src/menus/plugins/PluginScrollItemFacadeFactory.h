#pragma once

#include "engine/scene/Handle.h"
#include "menus/plugins/PluginScrollItemFacade.h"

#include <memory>
#include <string>
#include <vector>

namespace PVA::GUI {

class PluginScrollItemView;

// Makes the rows of a plugin list: each a copy of one row template, given the picture lookups and
// the scheduler the composition holds. Main thread only.
class PluginScrollItemFacadeFactory {
public:
    PluginScrollItemFacadeFactory(PluginScrollItemView& rowTemplate, PluginScrollItemFacade::Services services)
        : template_(rowTemplate), services_(std::move(services))
    {
    }

    // None once the template is gone.
    std::unique_ptr<PluginScrollItemFacade> Create(PluginScrollItemFacade::Entity entity, engine::SceneObject& parent, std::vector<std::string> types,
                                                   bool isArray, Network::PluginParamDirection direction) const;

private:
    engine::Handle<PluginScrollItemView> template_;
    PluginScrollItemFacade::Services services_;
};

} // namespace PVA::GUI
