// The composed app against the list of what it must bind: each class (or interface, with its key,
// its only consumer and the class it resolves to) is bound for as long as the list says, and each
// one marked to exist from the start is there when composition ends.
#include "app/installers/ComposedAppTest.h"
#include "engine/container/BindingDescription.h"
#include "engine/container/Container.h"
#include "network/NetworkController.h"
#include "network/OfflineDataProvider.h"
#include "plugins/UiVersionService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace CompositionBindingsTest {
namespace {

using Lifetime = engine::BindingDescription::Lifetime;

// Rows in the table are filled by position, so the order of the fields is part of the table's
// format. A new field goes last with a default; the shorter rows then stay as they are.
// {"IPreloader", Lifetime::Single, false, "GuiGlobalPreloader", 1} sets all but onlyFor, while
// most rows stop after the third value.
struct Expected {
    // A class, or the interface a binding serves; "Owner::Factory" names a nested factory.
    const char* name;
    // Unset where the list leaves it open.
    std::optional<Lifetime> lifetime;
    // True demands that the object exists when composition ends. False demands nothing: the object
    // may exist or not, and the test does not look. A class that must stay unmade needs a test of
    // its own, as ClusterRedrawTrigger has below.
    bool builtAtStart;
    // The class an interface resolves to.
    const char* concrete = "";
    // Compared even when unset, so a row without a key matches just a binding without one. That
    // keeps the two ILogger rows apart: the plain one finds ApplicationLogger, the one with key 1
    // finds NetworkLogger.
    std::optional<std::int64_t> key = {};
    // The consumer's short name. A row that leaves this out matches just a binding open to all
    // consumers, so a binding narrowed to one consumer cannot stand in for the general one.
    const char* onlyFor = "";
};

// In the order of composition. Left out of the list, as they would do nothing:
//   JsonConverter: no callers; it returns a new empty model;
//   ControlEnabledService: nothing says when it would enable a gateway; the operations it would
//     call are in PluginsGatewayService;
//   ControlModelOrientationPropertiesInitialGenerator: handed to the control model factory, which
//     never uses it;
//   ControlModelGridPropertiesChanger: nothing gives it anything to do;
//   WidgetCopyService: nothing asks it for a copy;
//   LayoutProviderService: it offers no operation;
//   ControlFilterProvider: nothing consults its filters;
//   GridCellObjectBase: nothing gives it anything to do.
const Expected kBindings[] = {
    // the start: managers, the app's own services, the models made per request
    {"ControlMacrotypeManager", Lifetime::Single, true},
    {"HintTextSource", Lifetime::Single, true},
    {"HintParser", Lifetime::Single, true},
    {"HintDataDistributor", Lifetime::Single, true},
    {"ListableHintManager", Lifetime::Single, true},
    {"ListableHintParser", Lifetime::Single, true},
    {"ListableHintDataDistributor", Lifetime::Single, true},
    {"RenderingOptimizationController", Lifetime::Single, true},
    {"AppManager", Lifetime::Single, true},
    {"HiddenWidgetController", Lifetime::Single, true},
    {"ExitAppListener", Lifetime::Single, true},
    {"ExitEditorSystem", Lifetime::Single, true},
    {"ExitPresetEditorSystem", Lifetime::Single, true},
    {"ApplicationLayoutModel", Lifetime::PerRequest, false},
    {"WidgetModel", Lifetime::PerRequest, false},
    // network
    {"GatewayParamAssigner", Lifetime::Single, false},
    {"GatewayLifeTimeController", Lifetime::Single, false},
    {"GatewayParamValidator", Lifetime::Single, false},
    {"GatewayParamItemWrapperValueDistributor", Lifetime::Single, false},
    {"GatewayParamItemWrapperFixer", Lifetime::Single, false},
    {"GatewayParamItemWrapperValidator", Lifetime::Single, false},
    {"GatewayParamItemWrapperFactory", Lifetime::Single, false},
    {"GatewayParamItemWrapperClearer", Lifetime::Single, false},
    {"ExistingPluginDistributor", Lifetime::Single, false},
    {"GatewayParamContextMenuHelper", Lifetime::Single, false},
    {"ContextMenuGatewayParamWrapperFactory", Lifetime::Single, false},
    {"NetworkControlActionInfoConstructor", Lifetime::Single, false},
    {"ActionRepeatService", Lifetime::Single, true},
    {"OfflineDataProvider", Lifetime::Single, false},
    {"NetworkController", Lifetime::Single, false},
    {"EmptyGatewayParamItemWrapperValuesFixer", Lifetime::Single, false},
    {"NetworkControlParametersSystem", Lifetime::Single, false},
    {"ControlPropertyDataReceiver", Lifetime::Single, false},
    {"LayoutParser", Lifetime::Single, false},
    {"LayoutDataReceiver", Lifetime::Single, false},
    // models
    {"ControlFilter", Lifetime::PerRequest, false},
    {"IEntityWithProperties", Lifetime::PerRequest, false, "DefaultControlModel"},
    {"ControlModel", Lifetime::PerRequest, false, "DefaultControlModel"},
    // factories; a factory the list names "Owner.Factory" keeps the app's own spelling where the
    // owner's header cannot hold it
    {"WidgetModel::Factory", Lifetime::Single, false},
    {"ControlModel::Factory", Lifetime::Single, false},
    {"Property::CustomFactory", Lifetime::Single, false},
    {"Attribute::CustomFactory", Lifetime::Single, false},
    {"IPopupFactory", Lifetime::Single, false},
    {"ApplicationState::Factory", std::nullopt, false},
    {"AppOrientationState::Factory", std::nullopt, false},
    {"AppModeState::Factory", std::nullopt, false},
    {"LayoutFacade::Factory", Lifetime::Single, false},
    {"WidgetFacade::Factory", Lifetime::Single, false},
    {"PropertyFacadeFactory", Lifetime::Single, false},
    {"DynamicPositionButton::CustomFactory", Lifetime::Single, false},
    {"ControlViewPool::CustomFactory", Lifetime::Single, false},
    {"LayoutFactory", Lifetime::Single, false},
    {"PluginScrollItemFacadeFactory", Lifetime::Single, false},
    {"PcPluginHookStrategyFactory", Lifetime::Single, false},
    // controllers
    {"EditorController", Lifetime::Single, true},
    {"GuiController", Lifetime::Single, false},
    {"GridController", Lifetime::Single, false},
    {"ControlsController", Lifetime::Single, false},
    {"ControlPresetController", Lifetime::Single, true},
    {"PropertyController", Lifetime::Single, false},
    {"AttributeController", Lifetime::Single, false},
    {"PopupController", Lifetime::Single, true},
    {"ControlModelNetworkFactory", Lifetime::Single, true},
    {"ControlFacadeFactory", Lifetime::Single, true},
    {"ControlsCloneController", Lifetime::Single, true},
    {"ControlGridLifeTimeController", Lifetime::Single, true},
    {"PVAController", Lifetime::Single, false},
    {"WidgetController", Lifetime::Single, false},
    {"LayoutController", Lifetime::Single, true},
    {"NetworkConnectionController", Lifetime::Single, true},
    {"AndroidController", Lifetime::Single, true},
    {"ApplicationController", Lifetime::Single, true},
    {"EditorAccessController", Lifetime::Single, true},
    {"ActionBarController", Lifetime::Single, true},
    {"ToolBarController", Lifetime::Single, true},
    {"WidgetViewDropdownMenuController", Lifetime::Single, true},
    {"WidgetContextDropdownMenuController", Lifetime::Single, true},
    {"NavigationDrawerController", Lifetime::Single, true},
    {"WidgetEditorDropdownMenuController", Lifetime::Single, true},
    {"WidgetPropertiesDropdownMenuController", Lifetime::Single, true},
    {"PluginCatalogMenuController", Lifetime::Single, true},
    {"PluginSelectorController", Lifetime::Single, true},
    {"SimpleDialogMenuController", Lifetime::Single, true},
    {"AddToFavouriteDialogMenuController", Lifetime::Single, true},
    {"AppIconPickerMenuController", Lifetime::Single, true},
    {"EditorOverlayMenuController", Lifetime::Single, true},
    {"LayoutEntityInfoDropdownMenuController", Lifetime::Single, true},
    {"ToastrController", Lifetime::Single, true},
    {"HintManager", Lifetime::Single, true},
    {"InfoDialogMenuController", Lifetime::Single, true},
    {"WidgetInfoEditorMenuController", Lifetime::Single, true},
    {"SendToEmailDialogMenuController", Lifetime::Single, true},
    {"ShareWidgetDialogMenuController", Lifetime::Single, true},
    {"UnsubscribeDialogMenuController", Lifetime::Single, true},
    {"SupportDialogMenuController", Lifetime::Single, true},
    {"AnchoredToolBarBackButton", Lifetime::Single, false},
    {"WidgetChooser", Lifetime::Single, false},
    {"LayoutWidgetCacheService", Lifetime::Single, false},
    {"LayoutLoader", Lifetime::Single, false},
    // view layers
    {"PVAView", Lifetime::Single, true},
    {"EditorView", Lifetime::Single, true},
    {"GUIView", Lifetime::Single, true},
    // state machines
    {"ControlEditorActionHandler", Lifetime::Single, true},
    {"AppStateController", Lifetime::Single, true},
    {"GridStateController", Lifetime::Single, true},
    {"ControlsStateController", Lifetime::Single, true},
    {"EditorStateController", Lifetime::Single, true},
    {"AppModeStateController", Lifetime::Single, true},
    {"AppOrientationStateController", Lifetime::Single, true},
    {"ToolBarStateController", Lifetime::Single, true},
    {"ViewStateController", Lifetime::Single, true},
    {"NavigationDrawerStateController", Lifetime::Single, true},
    {"DropdownMenuStateController", Lifetime::Single, true},
    {"FullScreenMenuStateController", Lifetime::Single, true},
    {"ActionBarStateController", Lifetime::Single, true},
    {"PluginCatalogMenuStateController", Lifetime::Single, true},
    {"DialogMenuStateController", Lifetime::Single, true},
    {"IconPickerStateController", Lifetime::Single, true},
    {"EditorAttributePanelStateController", Lifetime::Single, true},
    {"NetworkConnectionMenuController", Lifetime::Single, true},
    {"NetworkStateController", Lifetime::Single, true},
    {"NetworkConnectionStateController", Lifetime::Single, true},
    {"PresetEditorStateController", Lifetime::Single, true},
    {"UiStateManager", Lifetime::Single, true},
    // preloaders
    {"IPreloader", Lifetime::Single, false, "GuiGlobalPreloader", 1},
    {"IPreloader", Lifetime::Single, false, "PVWPreloader", 3},
    {"IPreloader", Lifetime::Single, false, "ControlPreloader", 4},
    {"IPreloader", Lifetime::Single, false, "EditorPreloader", 5},
    {"IPreloader", Lifetime::PerRequest, false, "GuiLocalPreloader", 2},
    {"PreloaderView", Lifetime::Single, true, "", 1},
    {"PreloaderView", Lifetime::Single, true, "", 2},
    {"PreloaderView", Lifetime::Single, true, "", 3},
    {"PreloaderView", Lifetime::Single, true, "", 4},
    {"PreloaderView", Lifetime::Single, true, "", 5},
    // services
    {"ClipBoardTextService", Lifetime::Single, true},
    {"AndroidClipboard", Lifetime::Single, true},
    {"ClipBoardImageHashService", Lifetime::Single, true},
    {"EditorStateChangeObserver", Lifetime::Single, false},
    {"PopupViewsPool", Lifetime::Single, false},
    {"PopupProvider", Lifetime::Single, false},
    {"ControlPresetsProvider", Lifetime::Single, true},
    {"ImageProvider", Lifetime::Single, false},
    {"ControlInputManager", Lifetime::Single, false},
    {"ToggleAttributeService", Lifetime::Single, false},
    {"TaskService", Lifetime::PerRequest, true},
    {"LegacyLayoutEncoder", Lifetime::Cached, false},
    {"LegacyLayoutDecoder", Lifetime::Cached, false},
    {"ControlMacrotypeDataDistributor", Lifetime::Single, false},
    {"AttributeDefaultValueTools", Lifetime::Single, false},
    {"AttributeGatewayConverter", Lifetime::Single, false},
    {"PresetsDecoder", Lifetime::Cached, false},
    {"PresetsEncoder", Lifetime::Cached, false},
    {"NetworkLayoutConverter", Lifetime::Single, false},
    {"ScreenDimmerService", Lifetime::Single, true},
    {"KeyboardControlService", Lifetime::Single, false},
    {"TouchpadService", Lifetime::Single, true},
    {"GlobalInputHandler", Lifetime::Single, true},
    {"EditorInputHandler", Lifetime::Single, false},
    {"ViewInputHandler", Lifetime::Single, false},
    {"HttpsLogService", Lifetime::Single, true},
    {"NetworkPluginCatalogService", Lifetime::Single, false},
    {"GatewayCloner", Lifetime::Single, false},
    {"EditorUndoRedoStackService", Lifetime::Single, true},
    {"AssetDataFileManager", Lifetime::Single, true},
    {"UiVersionService", Lifetime::Single, false},
    {"AssetRemoteService", Lifetime::Single, false},
    {"WidgetScreenshotService", Lifetime::Single, false},
    {"DynamicControlManager", Lifetime::Single, true},
    {"DynamicControlRawDataReceiver", Lifetime::Single, true},
    {"DynamicControlRawDataStorage", Lifetime::Single, true},
    {"DynamicClusterLifeCycleHandler", Lifetime::Single, true},
    {"DynamicControlDeleteSystem", Lifetime::Single, true},
    {"DynamicClusterDataRemoveSystem", Lifetime::Single, true},
    {"ClusterDataUpdater", Lifetime::Single, true},
    {"DynamicControlCloner", Lifetime::Single, true},
    {"RawDataMerger", Lifetime::Single, true},
    {"CloneableControlAttributeChangeHandler", Lifetime::Single, true},
    {"ClusterRedrawTrigger", Lifetime::Single, false},
    {"ShapeAttributeService", Lifetime::Single, false},
    {"ActionCommandParser", Lifetime::Single, true},
    {"DynamicControlHighlightedService", Lifetime::Single, true},
    {"ControlScreenOrientationService", Lifetime::Single, true},
    {"ControlViewPool", Lifetime::Single, true},
    {"ControlTransferService", Lifetime::Single, false},
    {"LocalStorageService", Lifetime::Single, true},
    {"LogService", Lifetime::Single, true},
    {"PluginsGatewayService", Lifetime::Single, true},
    {"WidgetCarouselService", Lifetime::Single, true},
    {"WidgetNameService", Lifetime::Single, true},
    {"EditorWidgetPropertySaveTracker", Lifetime::Single, true},
    {"GridPositionTransitionService", Lifetime::Single, true},
    {"GridSizeTransitionService", Lifetime::Single, true},
    {"UserAccountData", Lifetime::Single, true},
    {"WidgetFocusedService", Lifetime::Single, false},
    {"WidgetProviderService", Lifetime::Single, false},
    {"PvwLogCacheService", Lifetime::Single, true},
    {"LayoutRenderingService", Lifetime::Single, true},
    {"ClipboardLayoutManager", Lifetime::Single, true},
    {"AppFilterDataManager", Lifetime::Single, true},
    {"ClipboardFilteringHandler", Lifetime::Single, true},
    {"IconsBundleProvider", Lifetime::Single, true},
    {"AttributeEditorPanelProvider", Lifetime::Single, true},
    {"NetworkHostCacheService", Lifetime::Single, true},
    {"ControlSelectionMarshaller", Lifetime::Single, true},
    {"SuccessConnectionInfoSaver", Lifetime::Single, true},
    {"SetAttributeValueCommandWorker", Lifetime::Single, true},
    {"AttributeValueInCommandInserter", Lifetime::Single, true},
    {"AttributeSearcher", Lifetime::Single, true},
    {"SetCommandAttributeValueSetter", Lifetime::Single, true},
    {"FromNetworkPropertyChanger", Lifetime::Single, true},
    // helpers
    {"PopupHelper", Lifetime::Single, false},
    // a new GridDraggHelper for each consumer
    {"IGridDraggHelper::Factory", std::nullopt, false},
    {"GridFacadeHelper", Lifetime::Single, false},
    // facade views
    // a layout's and a widget's own view come from their facades' factories, a new one each
    {"IFacadeView", Lifetime::PerRequest, false, "DefaultFacadeView"},
    {"LayoutPaginator", Lifetime::Single, false},
    // popup views
    {"ControlPresetsPopupView", Lifetime::Single, false, "", 2},
    {"AppSettingsPopupView", Lifetime::Single, false, "", 8},
    {"HiddenControlsPopupView", Lifetime::Single, false, "", 10},
    {"LayoutPaginatorView", Lifetime::Single, false},
    // loggers
    {"ILogger", Lifetime::Single, false, "ApplicationLogger"},
    {"ILogger", Lifetime::Single, false, "NetworkLogger", 1},
    {"GridHelper", Lifetime::Single, false},
};

// "a::b::C<x>" -> "C"; a nested name keeps its owner ("a::Owner::Factory" -> "Owner::Factory").
// The engine's factories are named after their product: "PlaceholderFactory<P, std::tuple<Args...>>"
// -> "P::Factory".
std::vector<std::string> ShortNames(const std::string& qualified)
{
    // Holds the spellings under which the table may name the class: the last part alone and the
    // last two parts together. Namespaces further out are dropped, so two classes that share these
    // parts in different namespaces are not told apart.
    std::vector<std::string> names;
    std::string name = qualified;
    const std::string factory = "engine::detail::PlaceholderFactory<";
    // Searching backwards from position 0 can match just at the start, so this asks whether the
    // name begins with the factory's prefix. A class that merely takes such a factory as a
    // template argument is not treated as one.
    if (name.rfind(factory, 0) == 0) {
        // The product runs from the end of the prefix to the first comma. In
        // "engine::detail::PlaceholderFactory<a::Widget, std::tuple<>>" the prefix is 35
        // characters and the comma is at 44, so the 9 characters "a::Widget" are taken. A product
        // with template arguments of its own, such as "a::P<x, y>", is cut to "a::P<x" here, and
        // the call below drops the rest from the angle bracket on.
        const std::string product = name.substr(factory.size(), name.find(',') - factory.size());
        // The product goes through the same shortening, so a factory gets as many spellings as its
        // product: "a::Widget" gives "Widget" and "a::Widget", and from these come
        // "Widget::Factory" and "a::Widget::Factory".
        for (const auto& productName : ShortNames(product)) {
            names.push_back(productName + "::Factory");
        }
        // Returning here keeps the engine's own template name out of the result. The steps below
        // would give "PlaceholderFactory" for all such factories alike.
        return names;
    }
    // The template arguments go before the separators are looked for, since they can hold
    // separators too: in "a::b::C<d::E>" the last "::" is the one inside the brackets, and the
    // name would come out as "E>". A name without a bracket is kept whole, because substr takes
    // npos as "to the end".
    name = name.substr(0, name.find('<'));
    const auto last = name.rfind("::");
    // A name in no namespace has no separator and is its own short name; it then gets no second
    // spelling.
    names.push_back(last == std::string::npos ? name : name.substr(last + 2));
    if (last != std::string::npos) {
        // The search starts one character before the last separator, as starting on it would find
        // the same one again. For "a::b::Owner::Factory" the last separator is at 11 and the one
        // before it at 4, so the text from 6 on, "Owner::Factory", is added next to the bare
        // "Factory".
        const auto before = name.rfind("::", last - 1);
        // With just one separator there is nothing further out to drop, so the whole name is the
        // second spelling: "a::Widget" stays "a::Widget".
        names.push_back(before == std::string::npos ? name : name.substr(before + 2));
    }
    return names;
}

// The spelling must be equal, not just contained: "ControlModel" does not match
// "DefaultControlModel". That is why a row for an interface gives the class behind it separately.
bool Names(const std::string& qualified, const std::string& wanted)
{
    for (const auto& name : ShortNames(qualified)) {
        if (name == wanted) {
            return true;
        }
    }
    return false;
}

// Decides whether a binding is the one a row means. The lifetime is left out on purpose of the
// match: a class bound for the wrong time is still found, and the test reports the wrong lifetime
// instead of calling the class not bound.
bool Serves(const engine::BindingDescription& binding, const Expected& expected)
{
    // The name may be that of the class made or of a contract it is bound under, so a row can name
    // either side. "IPopupFactory" can be found through a contract without the table saying which
    // class stands behind it.
    bool named = Names(binding.concrete, expected.name);
    for (const auto& contract : binding.contracts) {
        named = named || Names(contract, expected.name);
    }
    // All conditions must hold together. The five IPreloader rows share a name and differ in class
    // and key: the row for PVWPreloader matches neither the binding with key 1 nor a binding of
    // another class under key 3. The consumer is tested for presence before it is read, as it is
    // dereferenced to get its name.
    return named && (*expected.concrete == '\0' || Names(binding.concrete, expected.concrete)) && binding.key == expected.key
        && (*expected.onlyFor == '\0' ? !binding.onlyFor : binding.onlyFor && Names(*binding.onlyFor, expected.onlyFor));
}

// Names a row in failure messages with the parts that tell it from others, for example "IPreloader
// as GuiGlobalPreloader keyed 1". The name alone would not do, since several rows share one.
std::string Describe(const Expected& expected)
{
    std::string text = expected.name;
    if (*expected.concrete) {
        text += std::string(" as ") + expected.concrete;
    }
    // This asks whether a key is set, not whether it differs from zero, so a key of 0 would be
    // printed too.
    if (expected.key) {
        text += " keyed " + std::to_string(*expected.key);
    }
    if (*expected.onlyFor) {
        text += std::string(" only for ") + expected.onlyFor;
    }
    return text;
}

// Adds nothing to the base fixture but a suite name for these tests; composing the app, the
// container and the scheduler are inherited. The namespace is closed after it because the printer
// below has to stand in the engine's namespace, and is then opened again for the tests.
class CompositionBindingsTest : public pva_test::ComposedAppTest {};

} // namespace
} // namespace CompositionBindingsTest

namespace engine {
// GoogleTest calls this to print a lifetime when an EXPECT_EQ on it fails. It finds the function
// by argument-dependent lookup, in the namespace that encloses the type, so it must stay in
// engine; moved into the test's namespace it would not be found, and failures would show a raw
// value instead of a word.
void PrintTo(BindingDescription::Lifetime lifetime, std::ostream* out)
{
    // Indexed by the enumerator's numeric value, so the words must stand in the order in which the
    // enum declares its lifetimes. A lifetime added there needs its word at the same place here,
    // as the index is not checked.
    static const char* const names[] = {"per request", "single", "cached", "instance"};
    *out << names[static_cast<int>(lifetime)];
}
} // namespace engine

namespace CompositionBindingsTest {
namespace {

// The check runs one way, from the table to the container: a binding that no row mentions passes
// unnoticed. Taking a class out of the app therefore means taking out its row, while a newly bound
// class is covered just when a row is added for it.
TEST_F(CompositionBindingsTest, TheAppBindsEveryListedClassForAsLongAsListedAndBuildsTheMarkedOnesAtStart)
{
    Compose();
    // Read directly after composing, before the test resolves anything or runs a frame, because
    // either could make objects and the built flags would no longer tell what composition itself
    // made. The local list also has to outlive the loop, which keeps pointers into it.
    const auto bindings = container_->Bindings();
    std::vector<std::string> missing;
    for (const Expected& expected : kBindings) {
        const engine::BindingDescription* found = nullptr;
        for (const auto& binding : bindings) {
            // The first binding that fits is taken and is not marked as used, so one binding may
            // answer several rows. Where a name is bound more than once, the row needs its class
            // or key, or the order of the bindings would decide which one is checked.
            if (Serves(binding, expected)) {
                found = &binding;
                break;
            }
        }
        if (!found) {
            // Collected rather than asserted on the spot, so that one run names all the missing
            // classes and not just the first.
            missing.push_back(Describe(expected));
            // The checks below read through the pointer, which is null for a row without a
            // binding.
            continue;
        }
        // Rows such as "ApplicationState::Factory" leave the lifetime open: they must be bound,
        // but for how long is not checked.
        if (expected.lifetime) {
            // An EXPECT lets the loop go on to the remaining rows. The message adds the class
            // found, since the row may name just the interface.
            EXPECT_EQ(found->lifetime, *expected.lifetime) << Describe(expected) << " is bound as " << found->concrete;
        }
        // A binding that makes a new object for each request holds none.
        if (expected.builtAtStart && found->lifetime != Lifetime::PerRequest) {
            // The lifetime that counts here is the one found, not the one listed. TaskService is
            // marked to exist at the start but bound per request, so its mark is passed over; a
            // row listed as single but bound per request fails once, for its lifetime, and not a
            // second time here.
            EXPECT_TRUE(found->built) << Describe(expected) << " does not exist when composition ends";
        }
    }
    std::string list;
    for (const auto& name : missing) {
        // Each name starts a new line, so the list stands below the count in the message: "2 not
        // bound:" and then the two rows, indented.
        list += "\n  " + name;
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " not bound:" << list;
}

// The network client holds the offline mode's placeholder data: empty records and a one-widget
// application layout of the app's UI version.
TEST_F(CompositionBindingsTest, TheNetworkClientHoldsTheOfflinePlaceholderData)
{
    // The container is used after composing here, unlike in the test above: resolving may make the
    // network client and its provider, neither of which is marked to exist at the start.
    Compose();
    const auto* offline = container_->Resolve<PVA::Network::NetworkController>().OfflineData();
    // Compares addresses: the client must hold the very provider the container gives out, not one
    // of its own. It also rules out a null pointer, and so has to be an ASSERT, as the pointer is
    // read from the next line on.
    ASSERT_EQ(offline, &container_->Resolve<PVA::Network::OfflineDataProvider>());
    EXPECT_EQ(offline->GetMacrotypeData(), "");
    EXPECT_EQ(offline->GetPresetsData(), "");
    EXPECT_EQ(offline->GetTestWidget(), "");
    EXPECT_FALSE(offline->GetTestDynamicPropsData());
    const auto layout = offline->GetTestLayout();
    EXPECT_EQ(layout.LayoutType(), Pavox::Network::Proto::TcpMessage::LayoutApplication);
    // Compared with the service's current value rather than a number written here, so a new UI
    // version needs no change to this test.
    EXPECT_EQ(layout.UIVersionPVA(), PVA::Network::UiVersionService::UiVersion());
    // The placeholder's ids go by level: "1" for the layout and its passport, "2" for the widget,
    // "3" for the widget's metadata, whose content is "3" as well.
    EXPECT_EQ(layout.UId(), "1");
    EXPECT_EQ(layout.PassportUId(), "1");
    // Must stop the test when it fails, since front() on an empty list is undefined behaviour. The
    // same goes for the metadata's size below.
    ASSERT_EQ(layout.GetWidgets().size(), 1U);
    const auto& widget = layout.GetWidgets().front();
    EXPECT_EQ(widget.UId(), "2");
    ASSERT_EQ(widget.Metadata().size(), 1U);
    EXPECT_EQ(widget.Metadata().front().UId(), "3");
    EXPECT_EQ(widget.Metadata().front().JSON(), "3");
}

// The cluster redraw trigger is bound but asked for by nothing, so it never exists.
TEST_F(CompositionBindingsTest, TheClusterRedrawTriggerIsBoundAndNeverMade)
{
    Compose();
    // A frame is run before the bindings are read, so that an object made by work put off to the
    // first frame would be seen too. The test speaks for composition and this one frame.
    scheduler_.RunFrame();
    const auto bindings = container_->Bindings();
    // Looks at the class made alone, without the contracts, key or consumer that Serves would also
    // weigh.
    const auto found = std::find_if(bindings.begin(), bindings.end(),
                                    [](const auto& binding) { return Names(binding.concrete, "ClusterRedrawTrigger"); });
    // Tells "not bound" apart from "bound but not made", and stops before the end iterator would
    // be dereferenced.
    ASSERT_NE(found, bindings.end());
    // The table's row for this class cannot show this, because a false mark there is not checked.
    EXPECT_FALSE(found->built);
}

} // namespace
} // namespace CompositionBindingsTest
