/*
 * Builds each form dialog's view under the GUI view's scene object, creates the object that drives
 * it, and registers a state factory with the shared dialog state controller. All of this runs
 * inside the binding lambdas, so a dialog type has no state until its binding is instantiated. The
 * scene, the GUI view and the dialog state controller are required, while the clipboard, local
 * storage and remote server are optional and looked up with a null result allowed. At run time,
 * control goes from the dialog state controller through a factory to a new state, which works on
 * the view and controller captured here.
 */
#include "app/installers/DialogsInstaller.h"

#include "app/widgets/WidgetUtils.h"
#include "engine/container/Container.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "menus/dialogs/AddToFavouriteDialogMenuController.h"
#include "menus/dialogs/AddToFavouriteDialogMenuView.h"
#include "menus/dialogs/SaveWidgetDialogMenuPresenter.h"
#include "menus/dialogs/SaveWidgetDialogMenuView.h"
#include "menus/dialogs/SendToEmailDialogMenuController.h"
#include "menus/dialogs/SendToEmailDialogMenuView.h"
#include "menus/dialogs/ShareWidgetDialogMenuController.h"
#include "menus/dialogs/ShareWidgetDialogMenuView.h"
#include "menus/dialogs/SupportDialogMenuController.h"
#include "menus/dialogs/SupportMessageDialogMenuView.h"
#include "menus/dialogs/UnsubscribeDialogMenuController.h"
#include "menus/dialogs/UnsubscribeDialogMenuView.h"
#include "network/LocalStorageService.h"
#include "network/NetworkController.h"
#include "network/analytics/RemoteServer.h"
#include "runtime/clipboard/IClipboardTextService.h"
#include "shell/GUIView.h"
#include "shell/INavigationDrawer.h"
#include "shell/dialogs/DialogMenuDataState.h"
#include "shell/dialogs/DialogMenuSaveWidgetState.h"
#include "shell/dialogs/DialogMenuSendSupportState.h"
#include "shell/dialogs/DialogMenuSendToEmailState.h"
#include "shell/dialogs/DialogMenuShareWidgetState.h"
#include "shell/dialogs/DialogMenuUnsubscribeState.h"
#include "shell/states/DialogMenuStateController.h"

namespace PVA::Installers {
namespace {

// Passed to controllers as a function, not called here, so they ask for the current widget when
// they need it and don't hold on to the one that was current at installation.
std::shared_ptr<Core::Models::IWidget> CurrentWidget() { return Core::WidgetUtils::GetCurrentWidget(); }

// The parent object for every dialog view built below. It goes through Resolve, so the GUI view
// must be obtainable from the container before any of these bindings is instantiated.
engine::SceneObject& Layer(engine::Container& c) { return c.Resolve<GUI::GUIView>().Owner(); }

} // namespace

void DialogsInstaller::InstallBindings(engine::Container& container)
{
    // NonLazy matters in this and the following bindings: AddState is called as a side effect of
    // creation, so if creation waited for someone to resolve the controller, the dialog could be
    // requested before its state was registered.
    container.Bind<GUI::AddToFavouriteDialogMenuController>()
        .FromMethod<GUI::AddToFavouriteDialogMenuController>([](engine::Container& c) {
            auto& view = GUI::AddToFavouriteDialogMenuView::Build(c.Resolve<engine::Scene>(), Layer(c));
            GUI::AddToFavouriteDialogMenuController::TextsProvider texts;
            // Without a clipboard service the provider stays default-constructed, and the
            // controller is still created with it.
            if (auto* clipboard = c.TryResolve<Clipboard::IClipboardTextService>()) {
                texts = clipboard->GetClipboardTextsDistinct();
            }
            auto controller = std::make_shared<GUI::AddToFavouriteDialogMenuController>(view, std::move(texts));
            auto& dialogs = c.Resolve<GUI::DialogMenuStateController>();
            // The factory captures a raw controller pointer and a view reference, so it keeps
            // neither alive. The single instance returned to the container and the view must both
            // outlive the dialog state controller's use of this factory.
            dialogs.AddState(GUI::DialogMenuStateType::AddToFavourite, [&view, &dialogs, controller = controller.get()] {
                return std::make_unique<GUI::DialogMenuAddToFavouriteState>(view.LayerParts(), dialogs, *controller, "AddToFavouriteDialogData");
            });
            return controller;
        })
        .AsSingle()
        .NonLazy();
    container.Bind<GUI::SaveWidgetDialogMenuPresenter>()
        .FromMethod<GUI::SaveWidgetDialogMenuPresenter>([](engine::Container& c) {
            auto& view = GUI::SaveWidgetDialogMenuView::Build(c.Resolve<engine::Scene>(), Layer(c));
            auto& dialogs = c.Resolve<GUI::DialogMenuStateController>();
            // Looked up once, when the presenter is created. A null result is captured as it is,
            // so a storage service bound later would not be picked up by the states.
            auto* storage = c.TryResolve<Network::LocalStorageService>();
            dialogs.AddState(GUI::DialogMenuStateType::SaveWidget, [&view, &dialogs, storage] {
                // Stays empty when there is no storage, so the state receives a request function
                // that it must test before calling.
                GUI::DialogMenuSaveWidgetState::AppIconRequest icons;
                if (storage) {
                    // Adapts the state's argument order (hash, token, callback) to the storage's
                    // order (token, hash, callback). The token is passed on so that the caller's
                    // cancellation reaches the storage request.
                    icons = [storage](const std::string& hash, engine::CancellationToken token, GUI::DialogMenuSaveWidgetState::AppIconCallback done) {
                        storage->GetApplicationIcon(std::move(token), hash, [done = std::move(done)](std::shared_ptr<engine::Sprite> icon) { done(std::move(icon)); });
                    };
                }
                return std::make_unique<GUI::DialogMenuSaveWidgetState>(view.LayerParts(), dialogs, view, std::move(icons));
            });
            // The presenter gets only the dialog controller. Unlike the other dialogs, the state
            // works on the view directly, so the factory above has no controller to capture.
            return std::make_shared<GUI::SaveWidgetDialogMenuPresenter>(dialogs);
        })
        .AsSingle()
        .NonLazy();
    container.Bind<GUI::ShareWidgetDialogMenuController>()
        .FromMethod<GUI::ShareWidgetDialogMenuController>([](engine::Container& c) {
            auto& view = GUI::ShareWidgetDialogMenuView::Build(c.Resolve<engine::Scene>(), Layer(c));
            if (auto* clipboard = c.TryResolve<Clipboard::IClipboardTextService>()) {
                view.Init(clipboard->GetClipboardTextsDistinct());
            } else {
                // Init runs on both paths, so the view is initialised before the controller
                // receives it, with an empty argument when there is no clipboard service.
                view.Init({});
            }
            auto& dialogs = c.Resolve<GUI::DialogMenuStateController>();
            auto controller = std::make_shared<GUI::ShareWidgetDialogMenuController>(view, dialogs, c.Resolve<engine::Scheduler>(), &CurrentWidget);
            dialogs.AddState(GUI::DialogMenuStateType::ShareWidget, [&view, &dialogs, controller = controller.get()] {
                return std::make_unique<GUI::DialogMenuShareWidgetState>(view.LayerParts(), dialogs, *controller);
            });
            return controller;
        })
        .AsSingle()
        .NonLazy();
    container.Bind<GUI::UnsubscribeDialogMenuController>()
        .FromMethod<GUI::UnsubscribeDialogMenuController>([](engine::Container& c) {
            auto& view = GUI::UnsubscribeDialogMenuView::Build(c.Resolve<engine::Scene>(), Layer(c));
            auto& dialogs = c.Resolve<GUI::DialogMenuStateController>();
            // The widget is supplied as a function here too, so unsubscribing acts on whichever
            // widget is current when the controller asks.
            auto controller = std::make_shared<GUI::UnsubscribeDialogMenuController>(view, dialogs, c.Resolve<engine::Scheduler>(), &CurrentWidget);
            dialogs.AddState(GUI::DialogMenuStateType::Unsubscribe, [&view, &dialogs, controller = controller.get()] {
                return std::make_unique<GUI::DialogMenuUnsubscribeState>(view.LayerParts(), dialogs, *controller);
            });
            return controller;
        })
        .AsSingle()
        .NonLazy();
    container.Bind<GUI::SendToEmailDialogMenuController>()
        .FromMethod<GUI::SendToEmailDialogMenuController>([](engine::Container& c) {
            auto& view = GUI::SendToEmailDialogMenuView::Build(c.Resolve<engine::Scene>(), Layer(c));
            auto& dialogs = c.Resolve<GUI::DialogMenuStateController>();
            auto controller = std::make_shared<GUI::SendToEmailDialogMenuController>(
                view, dialogs, [](const std::string& address, Network::DistributiveLinkMailer::Callback done) {
                    // The instance is looked up at each send, so the network controller may appear
                    // or go away after this dialog is installed.
                    if (auto* network = Network::NetworkController::Instance()) {
                        network->SendEmailWithDistributiveLink(address, std::move(done));
                    } else {
                        // The callback is still answered, at once and before the send call
                        // returns, so the dialog gets a failed result with this message and is not
                        // left waiting.
                        done({false, "no network client"});
                    }
                });
            dialogs.AddState(GUI::DialogMenuStateType::SendToEmail, [&view, &dialogs, controller = controller.get()] {
                return std::make_unique<GUI::DialogMenuSendToEmailState>(view.LayerParts(), dialogs, *controller);
            });
            return controller;
        })
        .AsSingle()
        .NonLazy();
    // Without a gallery on the device the attach button says there is none.
    container.Bind<GUI::SupportDialogMenuController>()
        .FromMethod<GUI::SupportDialogMenuController>([](engine::Container& c) {
            auto& view = GUI::SupportMessageDialogMenuView::Build(c.Resolve<engine::Scene>(), Layer(c));
            auto& dialogs = c.Resolve<GUI::DialogMenuStateController>();
            // The remote server may be null here, and the controller is created all the same with
            // that pointer.
            auto controller = std::make_shared<GUI::SupportDialogMenuController>(view, dialogs, c.TryResolve<Network::RemoteServer>(),
                                                                           GUI::SupportDialogMenuController::GalleryPicker());
            dialogs.AddState(GUI::DialogMenuStateType::Support, [&view, &dialogs, controller = controller.get()] {
                return std::make_unique<GUI::DialogMenuSendSupportState>(view.LayerParts(), dialogs, *controller, [] {
                    // The drawer is looked up when the state runs this callback, not at
                    // installation. If there is none, the callback does nothing.
                    if (auto* drawer = GUI::INavigationDrawer::Instance()) {
                        drawer->CloseDrawer();
                    }
                });
            });
            return controller;
        })
        .AsSingle()
        .NonLazy();
}

} // namespace PVA::Installers
