/*
 * Extracts an entity from the untyped argument, then sets the action bar and fills the sheet from
 * it. Without an entity Fill returns false before touching either.
 */
#include "shell/dropdowns/DropdownMenuLayoutEntityInfoState.h"

#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/layouts/LayoutModel.h"
#include "model/version/AppEntityModel.h"
#include "model/widgets/WidgetModel.h"
#include "shell/dropdowns/IDropdownMenuUi.h"

namespace PVA::GUI {

namespace {

// Tries the types from left to right and stops at the first non-null pointer; a matching type that
// holds null counts as a miss. A shared_ptr<LayoutModel>, seventh in the list below, is found
// after six failed casts.
template <typename... Models>
std::shared_ptr<Core::Models::IEntityModel> FirstOf(const std::any& args)
{
    std::shared_ptr<Core::Models::IEntityModel> entity;
    // std::any matches exact types only: each model pointer the app hands over is tried.
    (void)((entity = [&] {
        const auto* model = std::any_cast<std::shared_ptr<Models>>(&args);
        return model ? std::shared_ptr<Core::Models::IEntityModel>(*model) : nullptr;
    }()) || ...);
    return entity;
}

} // namespace

std::shared_ptr<Core::Models::IEntityModel> DropdownMenuLayoutEntityInfoState::Entity(const std::any& args)
{
    using namespace Core::Models;
    // A model passed as a pointer to a type not listed here is taken for no entity, even if it
    // derives from a listed one.
    return FirstOf<IEntityModel, AppEntityModel, ControlModel, IWidget, WidgetModel, ILayout, LayoutModel>(args);
}

void DropdownMenuLayoutEntityInfoState::BeforeExit() { sheet_.CloseMenu(); }

bool DropdownMenuLayoutEntityInfoState::Fill(const std::any& args)
{
    const auto entity = Entity(args);
    if (!entity) {
        return false;
    }
    const bool app = entity->GetEntityType() == Core::Models::EntityType::Application;
    bars_.Show(ActionBarStateType::LayoutEntityInfo, app ? std::optional<std::string>("About") : std::nullopt);
    sheet_.UpdateDropdownUi(entity);
    return true;
}

} // namespace PVA::GUI
