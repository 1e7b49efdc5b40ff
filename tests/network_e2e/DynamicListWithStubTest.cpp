/*
 * Runs the composed app against a loopback stub and checks that the rows of a list panel follow
 * the lists pushed to the label in its cloneable row. SetUp starts the stub before composing the
 * app, because the app's settings are made from it. After that the test pushes data, RunUntil
 * steps frames until the app has caught up, and the helpers read the rows from the model and their
 * views from the scene. The test is one chain in which each stage starts from the rows the last
 * one left, so its steps cannot be reordered.
 */
#include "StubServer.h"
#include "StubbedAppFiles.h"
#include "app/installers/ComposedAppTest.h"
#include "support/TempPath.h"

#include "engine/device/FakeDevice.h"
#include "foundation/android/AndroidBridge.h"
#include "foundation/view/IPVAController.h"
#include "link/manager/NetworkManager.h"
#include "link/transport/LinkTestSupport.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/controls/DynamicControlData.h"
#include "network/ConnectionHostData.h"
#include "network/NetworkConnectionController.h"
#include "network/NetworkConnectionUtils.h"
#include "engine/scene/SceneObject.h"
#include "runtime/dynamic/DynamicControlDataProvider.h"
#include "runtime/dynamic/DynamicControlCluster.h"
#include "runtime/dynamic/DynamicControlDataStore.h"

#ifdef PVA_WITH_QT
#include "support/QtEnvironment.h"
#endif

#include "support/PhoneMetrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using PVA::Core::Models::ControlModel;
using Message = Pavox::Network::Proto::TcpMessage;

// JSON items with these ids, the values "row <id>".
std::string Items(std::initializer_list<int> ids)
{
    // A length above 1 means an item already follows the bracket, so a comma comes first.
    // Items({1, 3}) gives two objects with the ids "1" and "3" and the values "row 1" and "row 3";
    // no ids give "[]".
    std::string json = "[";
    for (const int id : ids) {
        json += (json.size() > 1 ? "," : "") + std::string(R"({"id":")") + std::to_string(id) + R"(","value":"row )" + std::to_string(id) +
                R"(","hash":"","delete":false})";
    }
    return json + "]";
}

// The whole app composed on a manual clock, connected to the stand-in desktop on loopback: the
// stub sends its sample layout, whose list panel holds a cloneable row with a label, and then
// pushes lists to that label.
class DynamicListWithStubTest : public pva_test::ComposedAppTest {
protected:
    void SetUp() override
    {
        ComposedAppTest::SetUp();
        // Session tokens and connection state are static and outlive a fixture, so they are
        // cleared before this test's link is made.
        NetworkCore::NetworkManager::ResetSessionTokens();
        PVA::Network::NetworkConnectionUtils::Reset();
        stubSettings = pva_test::StubOnFreePorts("pvw-stub-list-requests.jsonl");
        stub = std::make_unique<pvwstub::StubServer>(stubSettings);
        assets = pva_test::UniqueTempPath("pva-list-assets");
        const auto settings = pva_test::ShippedAssetsForStub(assets, *stub, stubSettings);
        // The asset path, the cached host, the device and the scheduler must all be in place
        // before Compose, which builds the app on top of them.
        PVA::Core::Utils::StreamingAssets::SetPath(assets);
        pva_test::CacheLoopbackHost(*preferences_);
        PVA::Core::AndroidBridge::SetDevice(&device);
        engine::Scheduler::SetCurrent(&scheduler_);
        Compose(noPowerSaving_, settings);
    }
    void TearDown() override
    {
        // The app goes first, while the device, scheduler and stub it uses still exist. The bridge
        // and the scheduler hold bare pointers to fixture members, so both are cleared before
        // those members are destroyed.
        ComposedAppTest::TearDown();
        PVA::Core::AndroidBridge::SetDevice(nullptr);
        engine::Scheduler::SetCurrent(nullptr);
        stub.reset();
        std::filesystem::remove_all(assets);
        PVA::Network::NetworkConnectionUtils::Reset();
    }

    // Frames of 16 ms, each with a millisecond of real time for loopback traffic.
    bool RunUntil(const std::function<bool()>& condition)
    {
        // The condition is read after a frame, so what the frame took in from the link already
        // counts. The wait gives up after 30 s.
        return chaintest::WaitUntil(
            [&] {
                std::this_thread::sleep_for(1ms);
                Frame(16ms);
                return condition();
            },
            30s);
    }

    // Gives null while no layout is active, which lets it be polled from the first frame. It
    // searches the live layout on each call, because a re-sent layout brings new models and a kept
    // pointer would show the old ones.
    static std::shared_ptr<ControlModel> Find(const std::string& uid)
    {
        const auto* pva = PVA::Core::Controllers::IPVAController::Instance();
        const auto layout = pva ? pva->GetActiveLayoutModel() : nullptr;
        if (!layout) {
            return nullptr;
        }
        for (const auto& widget : layout->Children()) {
            if (auto found = std::dynamic_pointer_cast<ControlModel>(widget->FindChildByUID(uid))) {
                return found;
            }
        }
        return nullptr;
    }

    void PushList(const std::string& items)
    {
        // The list is addressed to the text of the label c0000005 inside the master row, not to
        // the list panel c0000003 whose rows it changes.
        stub->Push(pvwstub::StubServer::ListPush("stub-layout", "5a11e001", "c0000005", "Label", "p0500007", "Text.Text", items));
    }

    // The item ids and label texts of the list panel's rows, in child order.
    static std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        const auto list = Find("c0000003");
        // Without the panel the loop runs over an empty vector, so a poll made too early sees no
        // rows instead of failing.
        for (const auto& row : list ? list->Children() : std::vector<std::shared_ptr<ControlModel>>{}) {
            const auto label = row->Children().empty() ? nullptr : row->Children()[0];
            const auto property = label ? label->GetPropertyEditable(PVA::Core::Models::PropertyType::Text) : nullptr;
            const auto attribute = property ? property->GetAttribute(PVA::Core::Models::AttributeType::Text) : nullptr;
            const auto& value = attribute ? attribute->GetValue() : nullptr;
            // A row made from an item reads like "1:Browser"; one without dynamic data, such as
            // the bare master, starts with "-:".
            rows.push_back((row->DynamicData() ? row->DynamicData()->Id() : "-") + ":" +
                           (value ? value->Value.As<std::string>().value_or("") : ""));
        }
        return rows;
    }

    // Every row has its view in the scene, shown.
    bool RowsDrawn() const
    {
        // A list without rows counts as drawn, so callers first wait for the rows they expect.
        const auto list = Find("c0000003");
        if (!list) {
            return false;
        }
        for (const auto& row : list->Children()) {
            const auto* view = scene_.FindObject("Panel_" + row->Uid());
            if (!view || !view->ActiveInHierarchy()) {
                return false;
            }
        }
        return true;
    }

    engine::FakeDevice device;  // Wi-Fi on
    // World rectangle of a row's view: x0, y0, x1, y1.
    std::array<float, 4> Box(const std::shared_ptr<ControlModel>& control) const
    {
        // Corners 0 and 2 are opposite ones, lower left and upper right. The view must exist, as
        // the result of FindObject is used unchecked; RowsDrawn establishes that for the rows.
        const auto corners = scene_.FindObject("Panel_" + control->Uid())->Transform().GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }

    // The rows are laid out one after the other, none over another, each of its master's size in
    // the list's cells, inside the list and from its top; with Qt, the drawn screen is written to
    // build/screenshots/dynamic-list.png.
    void ExpectRowsOnScreen()
    {
        const auto list = Find("c0000003");
        ASSERT_TRUE(list);
        // A few frames and a forced canvas update let the layout settle, so that the corners read
        // below are final.
        for (int i = 0; i < 3; ++i) {
            Frame(16ms);
        }
        scene_.ForceUpdateCanvases();
        std::vector<std::array<float, 4>> boxes;
        for (const auto& row : list->Children()) {
            boxes.push_back(Box(row));
        }
        const auto panel = Box(list);
        // The master's height is counted in cells: with a cell size of 40 and a master 2 cells
        // high, each row should be 80 high.
        const float rowHeight = list->CellSize().Value() * Find("c0000004")->OuterSize().Value().height;
        // Starts at the panel's bottom edge and rises to the highest upper edge among the rows, as
        // y grows upwards. It must end at the panel's top.
        float top = panel[1];
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_GT(boxes[i][2] - boxes[i][0], 1.0F) << "row " << i << " has a width";
            EXPECT_NEAR(boxes[i][3] - boxes[i][1], rowHeight, 1.0F) << "row " << i << " is as tall as its master";
            EXPECT_TRUE(boxes[i][1] >= panel[1] - 0.5F && boxes[i][3] <= panel[3] + 0.5F) << "row " << i << " lies inside the list";
            top = std::max(top, boxes[i][3]);
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                // Two boxes are apart if one ends before the other begins on either axis. The half
                // unit forgives rounding where rows touch: an edge at 100 against one at 99.8
                // still passes, since 100 is below 100.3.
                const bool apart = boxes[i][2] <= boxes[j][0] + 0.5F || boxes[j][2] <= boxes[i][0] + 0.5F ||
                                   boxes[i][3] <= boxes[j][1] + 0.5F || boxes[j][3] <= boxes[i][1] + 0.5F;
                EXPECT_TRUE(apart) << "rows " << i << " and " << j << " overlap";
            }
        }
        EXPECT_NEAR(top, panel[3], 1.0F) << "the first row sits in the list's first cell";
#ifdef PVA_WITH_QT
        EXPECT_TRUE(pva_test::SaveScreenshot(scene_, "dynamic-list"));
#endif
    }

    pva_test::PhoneMetrics phone_;
    pvwstub::StubSettings stubSettings;
    std::unique_ptr<pvwstub::StubServer> stub;
    std::filesystem::path assets;
};

TEST_F(DynamicListWithStubTest, TheRowsFollowTheListsTheDesktopPushes)
{
    ASSERT_TRUE(RunUntil([] { return Find("c0000004") != nullptr; }))
        << "the sample layout is drawn; links " << stub->LinkCount() << ", authorisations "
        << stub->CountOf(Message::ClientToServer_Authorization);
    // The desktop's layout carries the list its plugin last reported.
    ASSERT_TRUE(RunUntil([] { return Rows() == std::vector<std::string>{"1:Browser", "2:Mail", "3:Music"}; }))
        << ::testing::PrintToString(Rows());
    ASSERT_TRUE(RunUntil([this] { return RowsDrawn(); }));

    PushList(Items({1, 2, 3}));
    // Three rows are already there from the layout's own list, so the count alone proves nothing;
    // the text changing from "1:Browser" to "1:row 1" does. The cluster is stored under the
    // master's id.
    ASSERT_TRUE(RunUntil([] { return Rows().size() == 3 && Rows()[0] == "1:row 1" && PVA::Control::Dynamic::DynamicControlDataProvider::Store().HasCluster("c0000004"); }));
    ASSERT_TRUE(RunUntil([this] { return RowsDrawn(); }));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1:row 1", "2:row 2", "3:row 3"}));
    ExpectRowsOnScreen();

    // Leaving out id 2 must remove the middle row and keep the others in order, so the rows are
    // matched by id and not just cut off at the end.
    PushList(Items({1, 3}));
    ASSERT_TRUE(RunUntil([] { return Rows().size() == 2; }));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1:row 1", "3:row 3"}));

    // The desktop sends its layout again, each time as the table says. Unpinned first, since a
    // pinned widget on screen is kept through a re-sent layout as it is.
    struct Resend {
        const char* what;
        bool withValues;
    };
    for (const Resend resend : {Resend{"without the list: the rows are rebuilt from the stored one", false},
                                Resend{"carrying the list it pushed last", true}}) {
        // Holding the old master keeps its memory in use, so a new model cannot get the same
        // address and the comparison below is reliable.
        const auto oldMaster = Find("c0000004");
        PVA::Core::Controllers::IPVAController::Instance()->GetCurrentWidget()->PinnedLayoutUid()->SetValue("");
        // Each layout is a copy, so it can be edited here and then moved into Push.
        for (auto layout : stub->OnConnectLayouts()) {
            for (auto& widget : *layout.mutable_layout()->mutable_widgets()) {
                if (!resend.withValues) {
                    // Clearing the widget's parameters takes the list out with them, which leaves
                    // the app's stored cluster as the source for the rows.
                    widget.clear_controlparams();
                }
            }
            stub->Push(std::move(layout));
        }
        // Two rows were there before the push as well, so the changed master is what shows that
        // the new layout has arrived. Between layouts Find may give null, but then the row count
        // is not 2.
        ASSERT_TRUE(RunUntil([&] { return Find("c0000004") != oldMaster && Rows().size() == 2; }))
            << resend.what << ": rows " << Rows().size();
        EXPECT_EQ(Rows(), (std::vector<std::string>{"1:row 1", "3:row 3"})) << resend.what;
        ASSERT_TRUE(RunUntil([this] { return RowsDrawn(); })) << resend.what;
    }

    // A drop of the link ends every cluster.
    stub->DropLinks();
    ASSERT_TRUE(RunUntil([] { return PVA::Control::Dynamic::DynamicControlDataProvider::Store().GetAllClusters().empty(); }));
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u) << "only the master is left";
    // Only the prefix is compared, as the text the master's label shows by then does not matter
    // here.
    EXPECT_EQ(rows[0].substr(0, 2), "-:") << "without an item";
}

} // namespace
