/*
 * Implements what each catalog level does on entry, on a row click and on a step back. Entry
 * subscribes to the menu's completed list, has the menu build the rows and then sets the action
 * bar. A click passes the row's entity to the state controller as the argument of the next level,
 * until a parameter row is handed to the menu as the choice. Arguments travel as std::any and hold
 * either an entity or the shared data.
 */
#include "panels/plugins/PluginCatalogMenuStates.h"

#include "panels/plugins/PluginCatalogMenuItemView.h"
#include "panels/plugins/PluginCatalogMenuStateController.h"
#include "panels/plugins/PluginCatalogMenuView.h"
#include "plugins/catalog/NetworkPluginCategoryModel.h"
#include "plugins/catalog/NetworkPluginModel.h"
#include "shell/ActionBarStateData.h"
#include "shell/states/ActionBarStateController.h"

namespace PVA::GUI {
namespace {

using Kind = Network::NetworkPluginEntityType;
using Entity = PluginCatalogMenuController::Entity;

// any_cast matches only the exact stored type: a pointer to a derived model gives null here,
// although it would convert to Entity. Callers therefore have to wrap an Entity itself.
Entity AsEntity(const std::any& args)
{
    if (const auto* entity = std::any_cast<Entity>(&args)) {
        return *entity;
    }
    return nullptr;
}

std::shared_ptr<PluginCatalogSharedData> AsSharedData(const std::any& args)
{
    if (const auto* data = std::any_cast<std::shared_ptr<PluginCatalogSharedData>>(&args)) {
        return *data;
    }
    return nullptr;
}

// A null entity, or one without a category model behind it, counts as having no sub-categories.
bool HasSubCategories(const Entity& entity)
{
    const auto* category = entity ? entity->GetConcrete<Network::NetworkPluginCategoryModel>() : nullptr;
    return category && !category->GetSubCategories().empty();
}

std::string NameOf(const Entity& entity) { return entity ? entity->GetName() : std::string(); }

} // namespace

// Click handlers are attached when the menu reports its list complete, since the rows are replaced
// with each list. Call this before the menu is told to build, so that a build that finishes at
// once is still heard.
void PluginCatalogMenuState::SubscribeRows()
{
    menu_.SubscribeToUpdateComplete([this] {
        for (auto* row : menu_.View().MenuItems()) {
            row->SubscribeToClickEvent([this](PluginCatalogMenuItemView& item) {
                // The state is read at the click, so a row disabled after it was subscribed is
                // ignored too.
                if (item.Model().State != InteractableComponentStateType::Disabled) {
                    OnItemClick(item);
                }
            });
        }
    });
}

void PluginCatalogMenuState::EnterEntityLevel(const std::any& args, bool sharedPluginItself)
{
    SubscribeRows();
    Entity entity;
    // Shared data already held means a move within the menu, whose arguments carry an entity.
    // Otherwise the catalog was opened straight at this level and the arguments carry the shared
    // data.
    if (menu_.SharedData()) {
        entity = AsEntity(args);
        if (!entity) {
            return;
        }
    } else if (const auto data = AsSharedData(args); data && data->Plugin) {
        // Held from now on, so the next level entered takes the entity branch above.
        menu_.SetSharedData(data);
        // For a plugin Maps under a category Location, the parameter level is built from Maps and
        // titled with it, while the plugin level is built from Location.
        entity = sharedPluginItself ? data->Plugin : data->Plugin->Parent();
    } else {
        return;
    }
    menu_.GenerateCatalogLayout(entity);
    SetBar(ActionBarStateType::PluginCatalogParameters, NameOf(entity));
}

void PluginCatalogMenuState::SetBar(ActionBarStateType type, const std::string& title) const
{
    if (actionBar_) {
        ActionBarStateData data;
        data.CustomText = title;
        actionBar_->SetState(type, std::any(data));
    }
}

void PluginCatalogMenuCategoryState::OnStateEnter(const std::any& args)
{
    const auto data = AsSharedData(args);
    if (!data) {
        return;
    }
    SubscribeRows();
    menu_.UpdateDropdownUi(data);
    // A bar already in Search stays there; OnItemClick moves it back to PluginCatalog before a
    // level is opened from a result.
    if (actionBar_ && actionBar_->CurrentType() != ActionBarStateType::Search) {
        actionBar_->SetState(ActionBarStateType::PluginCatalog);
    }
}

void PluginCatalogMenuCategoryState::OnItemClick(PluginCatalogMenuItemView& item)
{
    if (actionBar_ && actionBar_->CurrentType() == ActionBarStateType::Search) {
        actionBar_->SetState(ActionBarStateType::PluginCatalog);
    }
    const auto entity = item.Model().Entity;
    // A plugin goes straight to its parameters. A category with two sub-categories opens those
    // first, and one with none skips that level and opens its plugins.
    if (entity->GetNetworkPluginEntityType() == Kind::Plugin) {
        states_.SetState(Kind::PluginParams, std::any(entity));
    } else if (HasSubCategories(entity)) {
        states_.SetState(Kind::PluginSubCategory, std::any(entity));
    } else {
        states_.SetState(Kind::Plugin, std::any(entity));
    }
}

void PluginCatalogMenuCategoryState::StepBack(const PluginCatalogMenuController::StepBackCallback&) { states_.CloseCatalog(); }

void PluginCatalogMenuSubCategoryState::OnStateEnter(const std::any& args)
{
    // Open does not enter this level directly, so the argument is expected to be an entity and
    // shared data is not looked for.
    const auto entity = AsEntity(args);
    if (!entity) {
        return;
    }
    SubscribeRows();
    menu_.GenerateCatalogLayout(entity);
    SetBar(ActionBarStateType::PluginCatalogSubCategory, NameOf(entity));
}

void PluginCatalogMenuSubCategoryState::OnItemClick(PluginCatalogMenuItemView& item)
{
    const auto entity = item.Model().Entity;
    const auto type = entity->GetNetworkPluginEntityType();
    // Both category kinds lead to the plugin list, without looking for deeper sub-categories;
    // kinds other than these and Plugin are ignored.
    if (type == Kind::PluginCategory || type == Kind::PluginSubCategory) {
        states_.SetState(Kind::Plugin, std::any(entity));
    } else if (type == Kind::Plugin) {
        states_.SetState(Kind::PluginParams, std::any(entity));
    }
}

void PluginCatalogMenuPluginsState::OnStateEnter(const std::any& args) { EnterEntityLevel(args, false); }

void PluginCatalogMenuPluginsState::OnItemClick(PluginCatalogMenuItemView& item) { states_.SetState(Kind::PluginParams, std::any(item.Model().Entity)); }

void PluginCatalogMenuParametersState::OnStateEnter(const std::any& args) { EnterEntityLevel(args, true); }

void PluginCatalogMenuParametersState::OnItemClick(PluginCatalogMenuItemView& item) { menu_.PluginParameterSelected(item); }

} // namespace PVA::GUI
