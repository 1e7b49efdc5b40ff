#include "runtime/dynamic/DynamicRuntimeKit.h"

#include "foundation/utils/Constants.h"
#include "model/contracts/IControlFacade.h"
#include "model/controls/ControlFilter.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "runtime/dynamic/DynamicControlException.h"
#include "model/events/ControlEvents.h"
#include "presentation/facades/EntityFacade.h"
#include "runtime/clipboard/AppFilterDataManager.h"
#include "runtime/clipboard/ClipboardFilteringHandler.h"
#include "runtime/clipboard/ClipboardLayoutManager.h"
#include "runtime/events/ClipboardEvents.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace DynamicTest;
using PVA::Clipboard::AppFilterDataManager;
using PVA::Clipboard::ClipboardFilteringHandler;
using PVA::Clipboard::ClipboardLayoutManager;
using PVA::Network::ControlFilterMode;

// A facade without a view: hiding moves it away, showing brings it back, the border is recorded.
struct FakeFacade final : PVA::GUI::EntityFacade, IControlFacade {
    explicit FakeFacade(std::shared_ptr<ControlModel> model) : EntityFacade(std::move(model), nullptr) { Show(); }
    void ReDraw() override {}
    bool IsDisposed() const override { return EntityFacade::IsDisposed(); }
    bool HasView() const override { return false; }
    bool IsViewVisible() const override { return false; }
    void EnableBorder(bool enable) override { border = enable; }
    bool border = false;
};

// Items whose values are the source applications' hashes.
std::string AppItems(const std::vector<std::pair<std::string, std::string>>& items)
{
    std::string json = "[";
    for (const auto& [id, app] : items) {
        json += (json.size() > 1 ? "," : "") + std::string(R"({"id":")") + id + R"(","value":")" + app + R"(","hash":"","delete":false})";
    }
    return json + "]";
}

void SetFilter(const std::shared_ptr<ControlModel>& control, ControlFilterMode mode, const std::shared_ptr<ControlModel>& panel,
               const std::shared_ptr<ControlModel>& target)
{
    auto filter = std::make_shared<ControlFilter>(control);
    filter->SetFilter(mode, ControlFilterType::ApplicationHash, "", panel, target);
    control->SetFilter(filter);
}

// Entries (the cloneable "cell" whose label shows the source application) and a filter panel
// with a cloneable button whose icon filters the entries, in one widget, on a manual clock.
class ClipboardFilterTest : public ::testing::Test {
protected:
    ClipboardFilterTest()
    {
        SetFilter(tree.label, ControlFilterMode::ReceiverControl, nullptr, nullptr);
        filterPanel = WidgetTest::NewTyped("filters", ControlType::Panel);
        Attach(filterPanel, tree.mainPanel);
        button = WidgetTest::NewTyped("btn", ControlType::Panel);
        Attach(button, filterPanel);
        icon = WidgetTest::NewTyped("btn-icon", ControlType::Label);
        Attach(icon, button);
        SetFilter(icon, ControlFilterMode::FilterControl, tree.mainPanel, tree.label);
        button->SetCloneable(true);
    }

    // A control and its fake facade hold each other: let them go.
    ~ClipboardFilterTest() override
    {
        for (const auto& control : ControlModelExtensions::GetAllAllControlsRecursive(tree.mainPanel)) {
            control->SetFacade(nullptr);
        }
    }

    void Attach(const std::shared_ptr<ControlModel>& control, const std::shared_ptr<ControlModel>& parent)
    {
        control->SetParentWidget(tree.widget);
        control->SetParent(parent);
        parent->AddChild(control);
    }

    // Pushes the entries and lets both clusters build; every control then gets a facade.
    void PushEntries(const std::vector<std::pair<std::string, std::string>>& items)
    {
        runtime.Push(tree.label, AppItems(items));
        runtime.Frames(40);
        for (const auto& control : ControlModelExtensions::GetAllAllControlsRecursive(tree.mainPanel)) {
            if (!control->Facade()) {
                control->SetFacade(std::make_shared<FakeFacade>(control));
            }
        }
    }
    static FakeFacade& Facade(const std::shared_ptr<ControlModel>& control) { return dynamic_cast<FakeFacade&>(*control->Facade()); }

    // Per source application, whether each of its entries is shown.
    std::map<std::string, std::vector<bool>> Shown() const
    {
        std::map<std::string, std::vector<bool>> shown;
        for (const auto& entry : tree.mainPanel->Children()) {
            if (entry != filterPanel) {
                shown[ControlModelExtensions::FindDynamicHashInSelfAndChildren(entry)].push_back(!Facade(entry).IsHiddenPositionFarAway());
            }
        }
        return shown;
    }
    // The filter buttons: item id -> application hash.
    std::map<std::string, std::string> Buttons() const
    {
        std::map<std::string, std::string> buttons;
        for (const auto& row : filterPanel->Children()) {
            const auto& item = row->Children().at(0)->DynamicData();
            buttons[item ? item->Id() : "-"] = item ? item->Hash() : "";
        }
        return buttons;
    }
    std::shared_ptr<ControlModel> ButtonOf(const std::string& app) const
    {
        for (const auto& row : filterPanel->Children()) {
            if (ControlModelExtensions::FindDynamicHashInSelfAndChildren(row) == app) {
                return row;
            }
        }
        return nullptr;
    }
    static void Tap(const std::shared_ptr<ControlModel>& control)
    {
        PVA::Core::Signals::ControlActionEvent::Invoke({control, ActionType::Tap, {}});
    }

    DynamicRuntime runtime;
    ClusterTree tree;
    std::shared_ptr<ControlModel> filterPanel;
    std::shared_ptr<ControlModel> button;
    std::shared_ptr<ControlModel> icon;
    bool viewMode = true;
    ClipboardLayoutManager layoutManager{runtime.layout};
    AppFilterDataManager filterData{runtime.storage, [this](const auto& cluster) { runtime.manager.RemoveDynamicControlData(cluster); }};
    ClipboardFilteringHandler handler{layoutManager,
                                      {[this] { return viewMode; }, [this](const auto& c) { return runtime.manager.IsDynamicControlInitialized(c); }}};
};

TEST_F(ClipboardFilterTest, OneButtonPerApplicationInOrderOfFirstAppearance)
{
    PushEntries({{"1", "appA"}, {"2", "appB"}, {"3", "appA"}});
    EXPECT_EQ(Buttons(), (std::map<std::string, std::string>{{"1", "appA"}, {"2", "appB"}}));
    EXPECT_EQ(Shown(), (std::map<std::string, std::vector<bool>>{{"appA", {true, true}}, {"appB", {true}}}));
}

TEST_F(ClipboardFilterTest, TapsOnAButtonHideShowAndHideItsApplication)
{
    PushEntries({{"1", "appA"}, {"2", "appB"}, {"3", "appA"}});
    ASSERT_TRUE(ButtonOf("appA"));

    Tap(ButtonOf("appA"));
    EXPECT_EQ(Shown(), (std::map<std::string, std::vector<bool>>{{"appA", {false, false}}, {"appB", {true}}}));
    EXPECT_FALSE(Facade(ButtonOf("appA")).border) << "a hidden application's button is not marked";

    Tap(ButtonOf("appA"));
    EXPECT_EQ(Shown(), (std::map<std::string, std::vector<bool>>{{"appA", {true, true}}, {"appB", {true}}}));
    EXPECT_TRUE(Facade(ButtonOf("appA")).border);
    EXPECT_FALSE(Facade(ButtonOf("appB")).border) << "never tapped";

    Tap(ButtonOf("appA"));
    EXPECT_EQ(Shown(), (std::map<std::string, std::vector<bool>>{{"appA", {false, false}}, {"appB", {true}}}));
}

TEST_F(ClipboardFilterTest, HiddenEntriesTakeNoCellAndTheOthersCloseUp)
{
    PushEntries({{"1", "appA"}, {"2", "appB"}, {"3", "appC"}});
    const auto cellOf = [this](const std::string& app) {
        for (const auto& entry : tree.mainPanel->Children()) {
            if (entry != filterPanel && ControlModelExtensions::FindDynamicHashInSelfAndChildren(entry) == app) {
                return entry->Position().Value();
            }
        }
        return engine::Vector2{-1, -1};
    };
    const auto cellOfB = cellOf("appB");
    Tap(ButtonOf("appB"));
    EXPECT_EQ(cellOf("appC"), cellOfB) << "appC closes up into appB's cell";
}

TEST_F(ClipboardFilterTest, StatesSurviveNewDataAndEditorTapsDoNothing)
{
    PushEntries({{"1", "appA"}, {"2", "appB"}});
    Tap(ButtonOf("appA"));
    PushEntries({{"1", "appA"}, {"2", "appB"}, {"3", "appC"}});
    EXPECT_EQ(Buttons().size(), 3u);
    EXPECT_EQ(Shown(), (std::map<std::string, std::vector<bool>>{{"appA", {false}}, {"appB", {true}}, {"appC", {true}}}));

    viewMode = false;
    Tap(ButtonOf("appB"));
    EXPECT_EQ(Shown().at("appB"), std::vector<bool>{true});
}

TEST_F(ClipboardFilterTest, AFilterControlWithoutItemThrows)
{
    EXPECT_THROW(handler.SetState(icon), DynamicControlException);
}

TEST(ClipboardHook, EachTakenPushUnderTheClipboardKeyReachesTheHistory)
{
    DynamicRuntime runtime;
    ClusterTree tree;
    tree.label->SetUid(std::string(PVA::Constants::ClipboardClusterId));
    std::vector<std::size_t> received;
    auto onList = PVA::Core::Signals::ReceiveClipboardEvent::SubscribeToken([&](const auto& data) { received.push_back(data.Data.size()); });
    runtime.Push(tree.label, Items({"cm_item_1", "cm_item_2"}));
    runtime.Push(tree.label, Items({"cm_item_3"}));
    runtime.Frames(2);
    EXPECT_EQ(received, (std::vector<std::size_t>{2, 1})) << "each push on its own, not merged";
}

} // namespace
