/*
 * Takes a decoded layout through a fixed series of steps that ends with it being rendered and a
 * widget chosen. Rights and stored gateways come first, then the control parameters in two passes
 * with gateway initialisation between them, then the cells, the picture check and the draw. The
 * widget the renderer wants to save is identified by its uid, and both the parameter passes and
 * the cell computation leave it out. The static helpers work on their arguments and on account
 * data, while the others go through the services handed to the constructor.
 */
#include "app/view/LayoutDrawer.h"

#include "app/view/PVAController.h"
#include "app/view/WidgetChooser.h"
#include "editor/controllers/GridController.h"
#include "editor/orientation/EditorOrientationStrategy.h"
#include "editor/orientation/ViewOrientationStrategy.h"
#include "foundation/app/OrientationTools.h"
#include "foundation/account/UserAccountData.h"
#include "link/info/LayoutInfo.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/values/AttributeValue.h"
#include "model/widgets/IEntityWithPropertiesExtensions.h"
#include "network/ControlPropertyDataReceiver.h"
#include "network/FromNetworkPropertyChanger.h"
#include "network/LayoutParser.h"
#include "network/WidgetPropertyFromGatewayFiler.h"
#include "network/models/LegacyNetworkControlPropertyModel.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/GatewayParamItemWrapperCollection.h"
#include "plugins/GatewayParamItemWrapperFactory.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "plugins/StringExtensions.h"
#include "plugins/routes/PluginsGatewayService.h"
#include "presentation/images/AssetDataFileManager.h"
#include "presentation/images/LayoutPictureBudget.h"
#include "presentation/rendering/LayoutRenderingService.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include <stdexcept>

namespace PVA::Core::Controllers {

using Models::AttributeType;
using Models::ILayout;
using Models::IWidget;
using Models::PropertyType;

LayoutDrawer::LayoutDrawer(Services services) : services_(services) {}

engine::Task<> LayoutDrawer::DrawLayout(const NetworkCore::LayoutInfo& info, std::shared_ptr<ILayout> layout, engine::FrameBudget& budget) const
{
    // Without a layout the task ends at once, before rights, gateways or the screen are touched.
    if (!layout) {
        co_return;
    }
    // The comparison needs the layout still held by the renderer, so it is made before Render is
    // given the new one.
    const auto keep = GetWidgetsWhichDoesNotNeedToReload(services_.renderer.GetLayoutModel(), layout);
    SetWidgetPrivileges(*layout);
    // This also stores each widget's gateways, so it has to run before InitializeLayoutGateways
    // below.
    const ParameterModels models = ProcessLegacyWidgets(info);

    std::shared_ptr<IWidget> kept;
    // An empty protectedUid means no widget is protected. The uid is taken only when the renderer
    // asks to save the widget and has also supplied one.
    const std::string protectedUid = services_.renderer.IsNeedToSaveActiveWidget(layout, kept) && kept ? kept->Uid() : std::string();

    // The widgets' Enabled states first: the gateways are initialised against them.
    const auto isEnabledItem = [](const Network::LegacyNetworkControlPropertyModel& model) {
        return model.PropertyType == PropertyType::General && model.AttributeType == AttributeType::Enabled;
    };
    ApplyParameters(models, layout, protectedUid, isEnabledItem);
    if (services_.gateways) {
        services_.gateways->InitializeLayoutGateways(*layout, keep);
        services_.gateways->RemoveGhostGateway(*layout);
    }
    // The second pass takes what the first left, so no item is applied twice: an Enabled item of
    // the General property was handled above and is refused here. Items whose control uid is a
    // macrotype context menu's are applied in neither pass unless they are such an Enabled item.
    ApplyParameters(models, layout, protectedUid, [&](const Network::LegacyNetworkControlPropertyModel& model) {
        const std::string paramUid = model.LegacyParamItem ? model.LegacyParamItem->ControlParamUId().value_or("") : "";
        return !isEnabledItem(model) && !Network::StringExtensions::IsMacrotypeContextMenuUid(paramUid);
    });
    for (const auto& widget : layout->Children()) {
        Network::WidgetPropertyFromGatewayFiler::FillWidgetPropertiesWithGatewayData(widget, services_.parameters,
                                                                                    &Network::ControlMacrotypeManager::ParseAttributeType,
                                                                                    Network::LayoutParser::IsParsing());
    }

    // Every control's placement for the screen and its cells are known before anything is drawn in them.
    const auto orientation = GUI::OrientationTools::Current();
    for (const auto& widget : layout->GetVisibleWidgets()) {
        if (widget->Uid() == protectedUid) {
            continue;
        }
        // A widget without a main panel has no cells to compute and is passed over. For the others
        // the orientation's grid properties are set first, because the cells are computed from the
        // panel afterwards.
        if (const auto panel = widget->GetMainPanel()) {
            Core::Services::EditorOrientationStrategy::SetGridPropertiesFromOrientationProperties(panel, orientation);
            co_await services_.grid.SetGridModelCellsRecursiveInSlices(panel, true, budget);
        }
    }
    // Refused before it replaces what is shown: its pictures would take too much memory.
    if (auto* assets = GUI::AssetDataFileManager::Instance()) {
        // Without an asset manager there are no picture data to check against, and the layout is
        // drawn unchecked. A refusal leaves the task as an exception carrying its text.
        if (const auto refusal = GUI::LayoutPictureBudget::Check(*layout, assets->Pictures())) {
            throw std::invalid_argument(*refusal);
        }
    }
    services_.renderer.Render(layout, services_.base);

    // A visible widget that already has control data is made active without another request.
    // Otherwise the desktop is asked for one, and OrientationBeforeRequest keeps its earlier
    // value.
    if (const auto shown = WidgetChooser::GetWidgetWithControlsData(layout->GetVisibleWidgets())) {
        layout->SetActiveWidget(shown);
        Core::Services::ViewOrientationStrategy::OrientationBeforeRequest = orientation;
    } else if (auto* pva = PVAController::Instance()) {
        pva->RequestWidgetWithData();
    }
}

// Returns the widget objects of the shown layout, not their counterparts in the new one. If uid A
// is shown at version 3 and arrives at version 3 it is returned; if it arrives at version 4, or
// does not arrive, it is left out. With either layout null the result is empty.
std::vector<std::shared_ptr<IWidget>> LayoutDrawer::GetWidgetsWhichDoesNotNeedToReload(const std::shared_ptr<ILayout>& shown,
                                                                                      const std::shared_ptr<ILayout>& layout)
{
    std::vector<std::shared_ptr<IWidget>> same;
    if (!shown || !layout) {
        return same;
    }
    const auto versionOf = [](const IWidget& widget) {
        // A widget without a version counts as having an empty one, so two such widgets with the
        // same uid are taken as unchanged.
        const auto& info = widget.LegacyData();
        return info && info->Version() ? *info->Version() : std::string();
    };
    // The new layout's widgets by uid, built once: the shown widgets are then looked up, not
    // walked against every new widget.
    std::unordered_multimap<std::string, std::string> incoming;
    for (const auto& widget : layout->Children()) {
        if (widget) {
            incoming.emplace(widget->Uid(), versionOf(*widget));
        }
    }
    for (const auto& old : shown->Children()) {
        const auto [first, last] = incoming.equal_range(old->Uid());
        const std::string version = versionOf(*old);
        // The index keeps repeated uids, and one equal version is enough: with A incoming at
        // versions 3 and 4, a shown A at version 4 still matches.
        if (std::any_of(first, last, [&](const auto& entry) { return entry.second == version; })) {
            same.push_back(old);
        }
    }
    return same;
}

// Records the permissions each widget brings and then hides the widgets the user may not view.
// Without account data no right is recorded and nothing is hidden.
void LayoutDrawer::SetWidgetPrivileges(const ILayout& layout)
{
    auto* account = User::UserAccountData::Instance();
    if (!account) {
        return;
    }
    layout.VisibleWidgets_Iterate([account](const std::shared_ptr<IWidget>& widget) {
        if (const auto& info = widget->LegacyData()) {
            for (const auto& permission : info->Permissions()) {
                account->Privileges.SetWidgetPrivilege(permission, widget->Uid());
            }
        }
        // The check follows the loop above so that it counts the permissions just recorded for
        // this widget. It only ever sets Hidden to true: a widget that may be viewed keeps the
        // value it came with, and one without a General property or Hidden attribute is left as it
        // is.
        if (!account->Privileges.CanViewWidget(widget->Uid())) {
            const auto general = Network::IEntityWithPropertiesExtensions::GetProperty(*widget, PropertyType::General);
            if (const auto hidden = general ? general->GetAttribute(AttributeType::Hidden) : nullptr) {
                hidden->SetValue(std::make_shared<Models::AttributeValue>(Models::DynamicValue(true)), true);
            }
        }
    });
}

LayoutDrawer::ParameterModels LayoutDrawer::ProcessLegacyWidgets(const NetworkCore::LayoutInfo& info) const
{
    ParameterModels models;
    // Every widget's gateways announce their links: the attributes they mark are looked up in
    // one index of the layout, not found by a walk of it per gateway.
    const engine::Subscription batch = services_.links ? services_.links->BeginMarkingBatch() : engine::Subscription();
    // The batch is held in a local until the function returns, so it spans the gateways of all the
    // widgets.
    for (const auto& widget : info.GetWidgets()) {
        Network::GatewayList gateways;
        for (const auto& gateway : widget.GatewayParams()) {
            gateways.push_back(Network::GatewayParamItemWrapperFactory::Create(gateway));
        }
        // The call is made even when the widget has no gateways, in which case it passes an empty
        // list.
        Network::GatewayParamItemWrapperCollection::ReplaceOrAddGatewayParams(widget.UId().value_or(""), gateways);
        for (const auto& item : widget.ControlParams()) {
            // The models of all widgets go into one flat list, in widget order and then parameter
            // order; both passes later apply them in that order.
            models.push_back(services_.parameterModels.BuildModel(item));
        }
    }
    return models;
}

template <typename Keep>
void LayoutDrawer::ApplyParameters(const ParameterModels& models, const std::shared_ptr<ILayout>& layout, const std::string& protectedUid,
                                   Keep keep) const
{
    for (const auto& model : models) {
        const std::string widgetUid = model->LegacyParamItem ? model->LegacyParamItem->WidgetUId().value_or("") : "";
        // With no protected widget the filter alone decides. With w1 protected, an item for w1 is
        // skipped even if the filter keeps it, while one for w2 goes through.
        if (keep(*model) && (protectedUid.empty() || widgetUid != protectedUid)) {
            services_.parameterChanger.SetPropertyAttributeData(model, layout);
        }
    }
}

} // namespace PVA::Core::Controllers
