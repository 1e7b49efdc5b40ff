#include "app/installers/NetworkInstaller.h"

#include "editor/commands/DeleteGatewayParamCommand.h"
#include "editor/controllers/AttributeController.h"
#include "editor/controllers/EditorAccessController.h"
#include "editor/controllers/GridController.h"
#include "editor/controllers/LayoutController.h"
#include "editor/controllers/WidgetController.h"
#include "app/editing/EditorWidgetPropertySaveTracker.h"
#include "editor/conversion/LegacyLayoutDecoder.h"
#include "editor/saving/LegacyLayoutEncoder.h"
#include "editor/saving/PresetSaver.h"
#include "editor/saving/PresetsDecoder.h"
#include "editor/saving/PresetsEncoder.h"
#include "presentation/images/AssetRemoteService.h"
#include "editor/saving/WidgetSaver.h"
#include "plugins/AttributeGatewayConverter.h"
#include "plugins/GatewayParamItemWrapperFixer.h"
#include "plugins/ContextMenuGatewayParamWrapperFactory.h"
#include "plugins/EmptyGatewayParamItemWrapperValuesFixer.h"
#include "plugins/ExistingPluginDistributor.h"
#include "plugins/GatewayParamContextMenuHelper.h"
#include "plugins/GatewayParamItemWrapperClearer.h"
#include "plugins/GatewayParamItemWrapperFactory.h"
#include "plugins/GatewayParamItemWrapperValidator.h"
#include "editor/conversion/IRecordControlMaker.h"
#include "editor/conversion/NetworkLayoutConverter.h"
#include "engine/container/Container.h"
#include "engine/loop/Scheduler.h"
#include "engine/storage/PreferenceStore.h"
#include "app/AppManager.h"
#include "model/version/AppEntityModel.h"
#include "app/view/PVAController.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/events/ExecuteCommandEvent.h"
#include "foundation/preload/IPreloader.h"
#include "foundation/states/StateManager.h"
#include "foundation/settings/NetworkInstallerSettings.h"
#include "link/device/DeviceFacts.h"
#include "network/ActionCommandParser.h"
#include "network/BluetoothTransportTemplate.h"
#include "network/LayoutDataReceiver.h"
#include "network/LayoutParser.h"
#include "network/analytics/RemoteAnalyticsTracker.h"
#include "network/analytics/RemoteServer.h"
#include "network/LocalStorageService.h"
#include "network/NetworkConnectionController.h"
#include "network/ControlPropertyDataReceiver.h"
#include "network/FromNetworkPropertyChanger.h"
#include "network/NetworkControlActionInfoConstructor.h"
#include "runtime/repeat/ActionRepeatService.h"
#include "network/NetworkControlParametersSystem.h"
#include "network/NetworkController.h"
#include "network/NetworkDependencyManager.h"
#include "network/OfflineDataProvider.h"
#include "network/events/NetworkEvents.h"
#include "network/SuccessConnectionInfoSaver.h"
#include "network/states/NetworkConnectionStateController.h"
#include "plugins/ControlMacrotypeDataDistributor.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/GatewayParamItemWrapperValueDistributor.h"
#include "plugins/openonpc/OpenOnPcValueCheck.h"
#include "plugins/GatewayLifeTimeController.h"
#include "plugins/GatewayParamItemWrapperCollection.h"
#include "plugins/GatewayParamAssigner.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperDistributor.h"
#include "plugins/GatewayParamItemWrapperExtensions.h"
#include "plugins/GatewayParamValidator.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "plugins/UiVersionService.h"
#include "presentation/rendering/LayoutRenderingService.h"
#include "app/view/LayoutDrawer.h"
#include "plugins/routes/PluginsGatewayService.h"
#include "presentation/rendering/PVAView.h"
#include "presentation/rendering/WidgetCarouselService.h"
#include "runtime/services/ToggleValueInActionMarshaler.h"

namespace PVA::Installers {
namespace {

using Core::Controllers::PVAController;

// What the network client reaches of the parts above it.
Network::NetworkController::AppHooks AppHooks(engine::Container& container)
{
    Network::NetworkController::AppHooks hooks;
    hooks.ReceiveControlParam = [&container](const NetworkCore::ControlParamItem& item) {
        container.Resolve<Network::ControlPropertyDataReceiver>().ControlPropertyDataReceived(item);
    };
    hooks.ReceivePluginCatalog = [](const std::string& json) {
        auto* catalog = Network::NetworkPluginCatalogService::Instance();
        return catalog && catalog->Initialize(json);
    };
    hooks.ReceivePluginParams = [](const std::string& json) {
        if (auto* catalog = Network::NetworkPluginCatalogService::Instance()) {
            catalog->SetPluginParamInfo(json);
        }
    };
    hooks.DeprecatePluginCatalog = [] {
        if (auto* catalog = Network::NetworkPluginCatalogService::Instance()) {
            catalog->Deprecate();
        }
    };
    hooks.SlideToWidget = [&container](const std::string& uid) {
        if (Core::StateManager::AppModeStateType() != Core::States::AppModeType::Editor) {
            container.Resolve<GUI::WidgetCarouselService>().SlideTo(uid);
        }
    };
    hooks.ActiveLayoutUid = []() -> std::optional<std::string> {
        const auto* pva = PVAController::Instance();
        const auto layout = pva ? pva->GetActiveLayoutModel() : nullptr;
        return layout ? std::optional<std::string>(layout->Uid()) : std::nullopt;
    };
    hooks.WidgetOfLayout = [](const std::string& widgetUid) {
        const auto* pva = PVAController::Instance();
        const auto layout = pva ? pva->GetActiveLayoutModel() : nullptr;
        return !layout || layout->GetWidgetIndex(widgetUid) >= 0;
    };
    hooks.SetWidgetToSelect = [](const std::string& uid) {
        if (auto* pva = PVAController::Instance()) {
            pva->SetWidgetToSelect(uid);
        }
    };
    hooks.RequestWidgetAfterDeleting = [](const std::string& uid) {
        if (const auto* pva = PVAController::Instance()) {
            pva->RequestWidgetAfterDeleting(uid);
        }
    };
    hooks.RemoveWidgetGateways = [](const std::string& uid) {
        Network::GatewayParamItemWrapperCollection::RemoveGatewaysFromParamsToRemove(uid);
        Network::GatewayParamItemWrapperCollection::RemoveGatewaysFromParams(uid);
    };
    hooks.EnteringEditor = [] { return Core::Controllers::EditorAccessController::EnteringEditor(); };
    hooks.DeleteControlGateways = [](const std::shared_ptr<Core::Models::ControlModel>& control, const std::string& widgetUid) {
        auto gateways = Network::GatewayParamItemWrapperDistributor::GetGatewayParams(widgetUid, control->Uid());
        if (!gateways.empty()) {
            Core::Signals::ExecuteCommandEvent::Invoke({std::make_shared<Core::Commands::DeleteGatewayParamCommand>(control, std::move(gateways))});
        }
    };
    hooks.MenuItem = [](const Core::Signals::GatewayMenuItemActonEventSignalData& data) -> std::optional<Network::NetworkController::MenuItemGateway> {
        // An unlinked item (type None) is neither the desktop's nor the app's: nothing is sent.
        if (!data.Action || data.Action->GetContextMenuType() == Network::GatewayContextMenuType::None) {
            return std::nullopt;
        }
        const auto& gateway = *data.Action;
        const auto& record = gateway.GatewayItem();
        return Network::NetworkController::MenuItemGateway{gateway.GetContextMenuType() == Network::GatewayContextMenuType::Local,
            record.WidgetUId().value_or(""), record.ControlUId().value_or(""), gateway.ControlParamUid(), gateway.ControlParamName(),
            Network::GatewayParamContextMenuHelper::ParseContextGatewayValueForPvw(data.Target, gateway), gateway.PluginParamValueType()};
    };
    hooks.OnConnected = [](const NetworkCore::IProtocol& protocol) {
        if (auto* macrotypes = Network::ControlMacrotypeManager::Instance()) {
            macrotypes->ParseAndStoreControlMacrotypes([](bool stored) {
                if (stored) {
                    Network::NetworkDependencyManager::AddCompletedDependency(Network::NetworkDependencyType::MacrotypeData);
                }
            });
        }
        if (const auto* app = Core::Controllers::AppManager::Instance(); app && app->AppEntity()) {
            app->AppEntity()->SetPvwVersion(protocol.GetAppVersionPVW());
        }
    };
    return hooks;
}

// The catalogue and gateway lookups of the control action road.
Network::NetworkControlActionInfoConstructor::Lookups ControlActionLookups(const Network::GatewayParamValidator& validator,
                                                                          const Network::Services::ActionRepeatService& repeats)
{
    using Constructor = Network::NetworkControlActionInfoConstructor;
    Constructor::Lookups lookups;
    lookups.IsRepeatRunning = [&repeats](const Constructor::ControlPtr& control) { return repeats.IsRepeatRunning(control); };
    lookups.FindGateway = [](const Constructor::ControlPtr& control, const std::string& controlUid,
                             Core::Models::ActionType action) -> std::optional<Constructor::ActionGateway> {
        const auto widget = control->GetParentWidget();
        if (!widget || action == Core::Models::ActionType::None) {
            return std::nullopt;
        }
        const auto gateway = Network::GatewayParamItemWrapperDistributor::GetGatewayParam(
            widget->Uid(), controlUid, Core::Models::PropertyType::Action, Core::Models::AttributeType::Action, action);
        if (!gateway || !gateway->GatewayItemPtr() || Network::GatewayParamItemWrapperExtensions::IsGatewayForContextMenu(gateway.get())) {
            return std::nullopt;
        }
        return Constructor::ActionGateway{gateway->ControlParamUid(), gateway->Value()};
    };
    lookups.GetPropertyData = [](const Constructor::ControlPtr&, const Core::Models::IAttribute& attribute) -> std::optional<Constructor::PropertyData> {
        const auto* macrotypes = Network::ControlMacrotypeManager::Instance();
        const auto data = macrotypes ? macrotypes->GetPropertyData(attribute) : std::nullopt;
        return data ? std::optional<Constructor::PropertyData>(Constructor::PropertyData{data->ControlParamUID, data->ControlParamName}) : std::nullopt;
    };
    lookups.ResolveToggle = [&validator](Constructor::ControlPtr& target, const Constructor::ControlPtr& clicked, const Constructor::ActionGateway* gateway) {
        const auto widget = target->GetParentWidget();
        const auto selected = widget ? Network::GatewayParamItemWrapperDistributor::GetGatewayParam(widget->Uid(), target->Uid(),
                                           Core::Models::PropertyType::State, Core::Models::AttributeType::Selected, Core::Models::ActionType::None)
                                     : nullptr;
        return GUI::Services::ToggleValueInActionMarshaler::ResolveToggleControlClicked(target, clicked,
            gateway ? gateway->ControlValue : std::nullopt, validator.IsExternal(selected.get()));
    };
    return lookups;
}

} // namespace

void NetworkInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<Network::GatewayParamAssigner>().AsSingle();
    // Built at start, so it hears a lost link.
    container.Bind<Network::GatewayLifeTimeController>().AsSingle().NonLazy();
    container.Bind<Network::GatewayParamValidator>().AsSingle();
    container.Bind<Network::GatewayParamItemWrapperValueDistributor>().AsSingle();
    container.Bind<Network::GatewayParamItemWrapperFixer>().AsSingle();
    container.Bind<Network::GatewayParamItemWrapperValidator>().AsSingle();
    container.Bind<Network::GatewayParamItemWrapperFactory>().AsSingle();
    container.Bind<Network::GatewayParamItemWrapperClearer>().AsSingle();
    container.Bind<Network::ExistingPluginDistributor>().AsSingle();
    container.Bind<Network::GatewayParamContextMenuHelper>().AsSingle();
    container.Bind<Network::ContextMenuGatewayParamWrapperFactory>().AsSingle().NonLazy();
    // Initialised after the action road has subscribed: the road sees a stopping tap while its repeat runs.
    container.BindInterfacesAndSelfTo<Network::Services::ActionRepeatService>()
        .FromMethod<Network::Services::ActionRepeatService>(
            [](engine::Container& c) { return std::make_shared<Network::Services::ActionRepeatService>(c.Resolve<engine::Scheduler>()); })
        .AsSingle()
        .NonLazy();
    // The action road hears every action first: a failing app command or facade handler raised by
    // the same event cannot keep the action from the desktop.
    container.Bind<Network::NetworkControlActionInfoConstructor>()
        .FromMethod<Network::NetworkControlActionInfoConstructor>(
            [](engine::Container& c) {
                return std::make_shared<Network::NetworkControlActionInfoConstructor>(
                    ControlActionLookups(c.Resolve<Network::GatewayParamValidator>(), c.Resolve<Network::Services::ActionRepeatService>()));
            })
        .AsSingle()
        .NonLazy();
    container.Bind<Network::ActionCommandParser>()
        .FromMethod<Network::ActionCommandParser>([](engine::Container&) {
            return std::make_shared<Network::ActionCommandParser>([](const Network::GatewayParamItemWrapper& gateway) {
                // Only a local item runs in the app; a remote one goes to the desktop, an unlinked one nowhere.
                return gateway.GetContextMenuType() == Network::GatewayContextMenuType::Local ? std::optional<std::string>(gateway.Value())
                                                                                             : std::nullopt;
            });
        })
        .AsSingle()
        .NonLazy();
    container.Bind<Network::NetworkControlParametersSystem>().AsSingle();
    // The maker's web API: analytics and support messages, sent only where the settings name it.
    const std::filesystem::path remoteFolder = settingsFolder_;
    container.Bind<Network::RemoteServer>()
        .FromMethod<Network::RemoteServer>([remoteFolder](engine::Container& c) {
            auto& scheduler = c.Resolve<engine::Scheduler>();
            return std::make_shared<Network::RemoteServer>(scheduler,
                Network::RemoteServerSettings::Read(remoteFolder / Network::RemoteServerSettings::FileName),
                [&clock = scheduler.Clock()] { return Network::AnalyticsData::Read(clock); });
        })
        .AsSingle();
    container.Bind<Network::RemoteAnalyticsTracker>()
        .FromMethod<Network::RemoteAnalyticsTracker>(
            [](engine::Container& c) { return std::make_shared<Network::RemoteAnalyticsTracker>(c.Resolve<Network::RemoteServer>()); })
        .AsSingle()
        .NonLazy();
    container.Bind<Network::ControlPropertyDataReceiver>()
        .FromMethod<Network::ControlPropertyDataReceiver>([](engine::Container& c) {
            return std::make_shared<Network::ControlPropertyDataReceiver>(c.Resolve<Network::NetworkControlParametersSystem>(),
                Network::ControlPropertyDataReceiver::NameGrammar{&Network::ControlMacrotypeManager::ParsePropertyType,
                    &Network::ControlMacrotypeManager::ParseAttributeType, &Network::ControlMacrotypeManager::ParseActionType});
        })
        .AsSingle();
    container.Bind<Network::OfflineDataProvider>().AsSingle();
    // Each of these is built on the one before it.
    container.BindInterfacesAndSelfTo<Network::NetworkConnectionStateController>().AsSingle().NonLazy();
    const std::filesystem::path folder = settingsFolder_;
    container.BindInterfacesAndSelfTo<Network::NetworkController>()
        .FromMethod<Network::NetworkController>([folder](engine::Container& c) {
            auto& settings = c.Resolve<NetworkInstallerSettings>();
            auto& scheduler = c.Resolve<engine::Scheduler>();
            auto factory = Network::NetworkFactorySettings::Read(folder / (settings.NetworkFactoryTemplate + ".json"));
            Network::BluetoothTransportTemplate::Fill(factory.Template, scheduler.Clock(), c.Resolve<engine::PreferenceStore>());
            auto controller = std::make_shared<Network::NetworkController>(Network::NetworkController::Link{scheduler,
                c.Resolve<engine::PreferenceStore>(), settings, std::move(factory),
                NetworkCore::DeviceFacts::Read(scheduler.Clock()).deviceUniqueId, Network::UiVersionService::UiVersion(),
                [&c] { return &c.Resolve<Core::Services::IPreloader>(Core::Services::PreloaderType::Pvw); }, AppHooks(c),
                &c.Resolve<Network::NetworkControlParametersSystem>(), &c.Resolve<Network::OfflineDataProvider>()});
            controller->ListenToControlActions(c.Resolve<Network::NetworkControlActionInfoConstructor>());
            // Images kept on the desktop are asked for through this link.
            if (auto* storage = c.TryResolve<Network::LocalStorageService>()) {
                storage->SetRequests(controller.get());
            }
            // Built on the first layout; a failure to build it is logged by the message loop.
            controller->SetLayoutReceiver(
                [&c](const NetworkCore::LayoutInfo& info) { c.Resolve<Network::LayoutDataReceiver>().ReceiveLayoutData(info); });
            return controller;
        })
        .AsSingle()
        .NonLazy();
    container.Bind<Network::EmptyGatewayParamItemWrapperValuesFixer>().AsSingle();
    // A pushed layout: parser, decoder, then the renderer; made on the first layout, when the
    // controllers above the network client are all bound.
    container.Bind<Core::Controllers::NetworkLayoutConverter>()
        .FromMethod<Core::Controllers::NetworkLayoutConverter>([](engine::Container& c) {
            return std::make_shared<Core::Controllers::NetworkLayoutConverter>(Core::Controllers::NetworkLayoutConverter::Collaborators{
                c.Resolve<Core::Controllers::LayoutController>(), c.Resolve<Core::Controllers::WidgetController>(),
                c.Resolve<Core::Controllers::IRecordControlMaker>(), c.Resolve<Core::Models::Property::CustomFactory>(),
                c.Resolve<Core::Models::Attribute::CustomFactory>(), c.Resolve<Network::INetworkAttributeParser>(),
                c.Resolve<Network::ControlMacrotypeManager>(), c.Resolve<Network::GatewayParamAssigner>(), &c.Resolve<Network::OpenOnPcValueCheck>(),
                &c.Resolve<Network::GatewayParamItemWrapperClearer>()});
        })
        .AsSingle();
    container.Bind<Core::Controllers::LegacyLayoutDecoder, Network::ILegacyLayoutDecoder>()
        .FromMethod<Core::Controllers::LegacyLayoutDecoder>([](engine::Container& c) {
            return std::make_shared<Core::Controllers::LegacyLayoutDecoder>(c.Resolve<Core::Controllers::NetworkLayoutConverter>());
        })
        .AsCached();
    container.Bind<Core::Controllers::LegacyLayoutEncoder, Network::ILegacyLayoutEncoder>()
        .FromMethod<Core::Controllers::LegacyLayoutEncoder>([](engine::Container& c) {
            auto* tracker = c.TryResolve<Core::Services::EditorWidgetPropertySaveTracker>();
            return std::make_shared<Core::Controllers::LegacyLayoutEncoder>(Core::Controllers::LegacyLayoutEncoder::Collaborators{
                c.Resolve<Network::ControlMacrotypeManager>(), c.Resolve<Network::AttributeGatewayConverter>(),
                c.Resolve<Network::GatewayParamValidator>(), c.Resolve<Network::GatewayParamItemWrapperFixer>(),
                [tracker](const Core::Models::IWidget& widget, Network::ILegacyLayoutEncoder::GatewayList& save, Network::ILegacyLayoutEncoder::GatewayList& remove) {
                    if (tracker) {
                        tracker->StripWidgetPropertiesGateways(widget, save, remove);
                    }
                },
                &c.Resolve<Network::NetworkControlParametersSystem>(), &c.Resolve<Core::Controllers::GridController>(),
                &c.Resolve<Network::OpenOnPcValueCheck>()});
        })
        .AsCached();
    container.Bind<Core::Controllers::WidgetSaver>()
        .FromMethod<Core::Controllers::WidgetSaver>([](engine::Container& c) {
            return std::make_shared<Core::Controllers::WidgetSaver>(c.Resolve<Network::NetworkController>(), c.Resolve<Network::ILegacyLayoutEncoder>(),
                c.Resolve<Network::GatewayParamValidator>());
        })
        .AsSingle()
        .NonLazy();
    container.Bind<Core::Controllers::PresetsEncoder>()
        .FromMethod<Core::Controllers::PresetsEncoder>([](engine::Container& c) {
            return std::make_shared<Core::Controllers::PresetsEncoder>(&c.Resolve<Network::GatewayParamItemWrapperValueDistributor>(),
                &c.Resolve<Network::OpenOnPcValueCheck>());
        })
        .AsCached();
    container.Bind<Core::Controllers::PresetsDecoder>()
        .FromMethod<Core::Controllers::PresetsDecoder>([](engine::Container& c) {
            return std::make_shared<Core::Controllers::PresetsDecoder>(c.Resolve<Network::ControlMacrotypeManager>(),
                c.Resolve<Network::ControlMacrotypeDataDistributor>(), &c.Resolve<Network::GatewayParamItemWrapperClearer>());
        })
        .AsCached();
    container.Bind<Core::Controllers::PresetSaver>()
        .FromMethod<Core::Controllers::PresetSaver>([](engine::Container& c) {
            auto& network = c.Resolve<Network::NetworkController>();
            auto saver = std::make_shared<Core::Controllers::PresetSaver>(Core::Controllers::PresetSaver::Parts{network,
                c.Resolve<Network::ILegacyLayoutEncoder>(), c.Resolve<Core::Controllers::PresetsEncoder>(),
                c.Resolve<Core::Controllers::PresetsDecoder>(), c.Resolve<Network::GatewayParamValidator>(), &c.Resolve<engine::Scheduler>()});
            network.SetPresetReceiver([saver = saver.get()](const NetworkCore::WidgetLayoutInfo& presets) { saver->ControlPresetDataReceived(presets); });
            return saver;
        })
        .AsSingle()
        .NonLazy();
    container.Bind<Core::Controllers::LayoutDrawer>()
        .FromMethod<Core::Controllers::LayoutDrawer>([](engine::Container& c) {
            return std::make_shared<Core::Controllers::LayoutDrawer>(Core::Controllers::LayoutDrawer::Services{
                c.Resolve<GUI::LayoutRenderingService>(), &c.Resolve<GUI::PVAView>().Owner(), c.Resolve<Core::Controllers::GridController>(),
                c.Resolve<Network::ControlPropertyDataReceiver>(), c.Resolve<Core::Services::FromNetworkPropertyChanger>(),
                c.Resolve<Network::NetworkControlParametersSystem>(), c.TryResolve<PVA::Services::PluginsGatewayService>(),
                c.TryResolve<Network::NetworkPluginCatalogService>()});
        })
        .AsSingle();
    container.Bind<Network::LayoutParser>()
        .FromMethod<Network::LayoutParser>([](engine::Container& c) {
            return std::make_shared<Network::LayoutParser>(c.Resolve<Network::ILegacyLayoutDecoder>(), c.Resolve<Network::NetworkController>(),
                [&c](const NetworkCore::LayoutInfo& info, const std::shared_ptr<Core::Models::ILayout>& layout, engine::FrameBudget& budget) {
                    return c.Resolve<Core::Controllers::LayoutDrawer>().DrawLayout(info, layout, budget);
                });
        })
        .AsSingle();
    container.Bind<Network::LayoutDataReceiver>()
        .FromMethod<Network::LayoutDataReceiver>([](engine::Container& c) {
            return std::make_shared<Network::LayoutDataReceiver>(c.Resolve<Network::LayoutParser>(),
                [&c](const NetworkCore::LayoutInfo& info) { c.Resolve<GUI::AssetRemoteService>().LoadLayoutAssets(info); },
                [&c](const NetworkCore::LayoutInfo& info) { return c.Resolve<Network::NetworkController>().AcceptLayout(info); });
        })
        .AsSingle();
    container.Bind<Network::NetworkConnectionController>()
        .FromMethod<Network::NetworkConnectionController>([](engine::Container& c) {
            return std::make_shared<Network::NetworkConnectionController>(c.Resolve<Network::NetworkController>(),
                c.Resolve<NetworkInstallerSettings>(), c.Resolve<Network::NetworkConnectionStateController>(),
                c.Resolve<engine::PreferenceStore>(), c.Resolve<engine::Scheduler>());
        })
        .AsSingle()
        .NonLazy();
    container.Bind<Network::SuccessConnectionInfoSaver>()
        .FromMethod<Network::SuccessConnectionInfoSaver>([](engine::Container& c) {
            return std::make_shared<Network::SuccessConnectionInfoSaver>(c.Resolve<Network::NetworkController>(),
                c.Resolve<Network::NetworkConnectionStateController>(), c.Resolve<engine::PreferenceStore>());
        })
        .AsSingle()
        .NonLazy();
}

} // namespace PVA::Installers
