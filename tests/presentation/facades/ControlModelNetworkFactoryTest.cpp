/*
 * Exercises GetModel with and without a network record, and with an underlying factory that
 * throws. The fixture builds a working control factory and a main panel to act as parent, then
 * each fixture test asks for controls under that panel and reads back their uid, role, placement
 * or parentage. The failure test stands outside the fixture, because it needs a control factory
 * that cannot succeed.
 */
#include "model/widgets/WidgetTestKit.h"

#include "engine/container/Container.h"
#include "engine/log/LogCapture.h"
#include "model/controls/ControlModelOrientationProperties.h"
#include "model/controls/factory/ControlModelCustomFactory.h"
#include "network/models/NetworkEntityModel.h"
#include "presentation/facades/ControlModelNetworkFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace ControlModelNetworkFactoryTest {
namespace {

using namespace PVA::Core::Models;
using PVA::GUI::ControlModelNetworkFactory;
using Role = PVA::Control::Dynamic::ControlRole;

class ThrowingFactory final : public ControlModel::Factory {
public:
    std::shared_ptr<ControlModel> Create(ControlType, const std::shared_ptr<IWidget>&, const std::shared_ptr<IEntityModel>&, Role) override
    {
        throw std::runtime_error("no control today");
    }
};

class NetworkFactory : public ::testing::Test {
protected:
    // Declaration order matters here: controls takes container, factory takes controls, and main
    // is created through controls with widget already built. Moving a member above one it uses
    // would read it before its construction.
    engine::Container container;
    ControlModel::CustomFactory controls{container, nullptr};
    ControlModelNetworkFactory factory{controls};
    std::shared_ptr<WidgetModel> widget = WidgetTest::NewWidget("w");
    std::shared_ptr<ControlModel> main = controls.Create(ControlType::MainPanel, widget, widget, Role::None);
};

// The length check also rejects an empty string, for which find_first_not_of returns npos too.
// "00ab12cd" passes, while "00AB12CD" and "ab12" fail.
bool IsLowerHex8(const std::string& uid)
{
    return uid.size() == 8 && uid.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST_F(NetworkFactory, WithoutARecordTheControlJoinsItsParentUnderAFreshUidAndKeepsItsRole)
{
    const auto first = factory.GetModel(ControlType::Button, widget, main, nullptr, Role::Slave);
    const auto second = factory.GetModel(ControlType::Button, widget, main, nullptr, Role::None);

    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(IsLowerHex8(first->Uid())) << first->Uid();
    EXPECT_NE(first->Uid(), second->Uid());
    EXPECT_EQ(first->ControlRole(), Role::Slave);
    EXPECT_EQ(first->GetParentWidget(), widget);
    // An ASSERT, so that a wrong count ends the test before Children()[0] is indexed.
    ASSERT_EQ(main->Children().size(), 2u);
    EXPECT_EQ(main->Children()[0], first);
}

struct RecordCase {
    const char* name;
    // The record's entry for the landscape orientation the factory reads without an app; none
    // for a record that carries the older placement only.
    std::optional<ControlPositionData> landscape;
    // The placement expected on the finished panel, whichever source it came from.
    engine::Vector2 position;
    GSize outer;
    GSize inner;
};

TEST_F(NetworkFactory, ARecordGivesItsUidAndThePlacementOfItsEntryOrElseItsOlderPlacement)
{
    ControlPositionData entry(ControlType::Panel);
    entry.SetPosition({4, 2});
    entry.SetOuterSize({3, 2});
    entry.InnerSize = {6, 4};
    const RecordCase cases[] = {
        {"older placement only", std::nullopt, {2, 3}, {2, 1}, {4, 2}},
        {"an entry for the orientation", entry, {4, 2}, {3, 2}, {6, 4}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        PVA::Network::NetworkEntityModel record;
        record.ControlType = ControlType::Panel;
        record.ControlUid = "p1";
        // Both cases fill in the older placement, so the second proves precedence: the panel must
        // end at {4, 2} from the entry, not at {2, 3}.
        record.Position = {2, 3};
        record.OuterSize = {2, 1};
        record.InnerSize = {4, 2};
        // Its position differs from the other two, so a panel placed from the wrong orientation
        // would show {1, 5}.
        auto portrait = std::make_shared<ControlPositionData>(ControlType::Panel);
        portrait->SetPosition({1, 5});
        portrait->SetOuterSize({2, 2});
        if (each.landscape) {
            // Landscape goes first and portrait second, matching the L and P slots checked below.
            // In the first case GridProps is left unset.
            record.GridProps.emplace(std::vector<std::shared_ptr<ControlPositionData>>{
                std::make_shared<ControlPositionData>(*each.landscape), portrait});
        }

        const auto panel = factory.GetModel(ControlType::Panel, widget, main, &record, Role::None);

        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->Uid(), "p1");
        EXPECT_EQ(panel->Position().Value(), each.position);
        EXPECT_EQ(panel->OuterSize().Value(), each.outer);
        EXPECT_EQ(panel->InnerSize().Value(), each.inner);
        const auto& slots = *panel->OrientationProperties();
        // Without entries both slots are expected to hold a default Vector2, so the older {2, 3}
        // must reach the panel's own position but not its slots.
        const engine::Vector2 landscapeAt = each.landscape ? engine::Vector2(4, 2) : engine::Vector2();
        const engine::Vector2 portraitAt = each.landscape ? engine::Vector2(1, 5) : engine::Vector2();
        EXPECT_EQ(slots.L()->Position(), landscapeAt) << "the entries are kept as they are";
        EXPECT_EQ(slots.P()->Position(), portraitAt);
    }
}

TEST(NetworkFactoryFailure, AFactoryThatFailsGivesNoneAndLogsNothing)
{
    ThrowingFactory throwing;
    ControlModelNetworkFactory factory{throwing};
    engine::LogCapture log;

    // The exception has to be caught inside GetModel and turned into a null result; if it escaped,
    // the test would fail here.
    EXPECT_EQ(factory.GetModel(ControlType::Button, nullptr, nullptr, nullptr, Role::None), nullptr);
    EXPECT_TRUE(log.Texts().empty());
}

} // namespace
} // namespace ControlModelNetworkFactoryTest
