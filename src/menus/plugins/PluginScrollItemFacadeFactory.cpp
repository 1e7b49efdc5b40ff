/*
 * Stamps out list rows by instantiating the held template under the caller's parent and wrapping
 * the new view in a facade that the caller owns.
 */
#include "menus/plugins/PluginScrollItemFacadeFactory.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "menus/plugins/PluginScrollItemView.h"

namespace PVA::GUI {

std::unique_ptr<PluginScrollItemFacade> PluginScrollItemFacadeFactory::Create(PluginScrollItemFacade::Entity entity, engine::SceneObject& parent,
                                                                              std::vector<std::string> types, bool isArray,
                                                                              Network::PluginParamDirection direction) const
{
    auto* row = template_.Get();
    if (!row) {
        return nullptr;
    }
    auto& view = parent.GetScene().Instantiate(*row, &parent);
    // `services_` is passed on without a move because it serves later rows too; the moved
    // arguments belong to this row alone.
    return std::make_unique<PluginScrollItemFacade>(std::move(types), isArray, parent, view, std::move(entity), direction, services_);
}

} // namespace PVA::GUI
