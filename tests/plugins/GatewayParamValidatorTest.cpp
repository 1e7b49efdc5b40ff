/*
 * Checks the yes/no answers of GatewayParamValidator, first on single wrapped records and then on
 * records filed in the static gateway store. The store-based tests follow one path: a control or
 * attribute leads through its parent widget "w1" to the records kept under that uid, and the
 * validator judges those by service code, owning control and control parameter uid. The context
 * menu tests also need a parsed catalogue entry, since the item uids come from there. As the store
 * is static, records outlive the test that adds them unless they are cleared.
 */
#include "PluginsTestKit.h"

#include "../model/ModelTestKit.h"
#include "model/controls/kinds/ButtonModel.h"
#include "model/widgets/WidgetModel.h"
#include "plugins/GatewayParamValidator.h"

namespace {

using namespace PluginsTest;
using PVA::Core::Models::AttributeType;
using PVA::Core::Models::PropertyType;
using PVA::Network::GatewayParamItemWrapperCollection;
using PVA::Network::GatewayParamValidator;

class GatewayParamValidatorTest : public StoreTest {
protected:
    GatewayParamValidator validator;
};

TEST_F(GatewayParamValidatorTest, ExternalTemporaryAndNew)
{
    struct Case {
        NetworkCore::InfoText outCode;
        bool external;
    };
    // An absent code counts as not external, so a record that names no service is treated like
    // "DMY" rather than like "AHK".
    for (const auto& c : std::vector<Case>{{std::string("AHK"), true},
                                           {std::string("DMY"), false},
                                           {std::string(""), false},
                                           {std::nullopt, false},
                                           {std::string("PVA"), true}}) {
        Record record("g");
        record.values.GatewayServiceOutCode = c.outCode;
        EXPECT_EQ(validator.IsExternal(record.Wrap().get()), c.external) << c.outCode.value_or("(absent)");
    }
    // A null gateway is an accepted input and answers false.
    EXPECT_FALSE(validator.IsExternal(nullptr));
    struct Uid {
        NetworkCore::InfoText uid;
        bool tmp;
    };
    // The marker is found anywhere in the uid, not just at its start: "ab tmp cd" has it in the
    // middle and still counts.
    for (const auto& c : std::vector<Uid>{{std::string("tmp1234"), true}, {std::string("ab tmp cd"), true},
                                          {std::string("abc"), false}, {std::nullopt, false}}) {
        Record record("");
        record.values.GatewayUId = c.uid;
        const auto gateway = record.Wrap();
        EXPECT_EQ(validator.IsTmpUid(*gateway), c.tmp);
        EXPECT_EQ(validator.IsNew(*gateway), c.tmp);
        // Either condition makes a gateway new. "abc" is not new until the dirty flag is set,
        // while "tmp1234" is new from the start.
        gateway->SetDirty(true);
        EXPECT_TRUE(validator.IsNew(*gateway));
    }
    const auto cloned = Record("g").Wrap();
    EXPECT_FALSE(validator.IsTempCloned(*cloned));
    // The clone state is separate from the uid: the same gateway "g" changes its answer through
    // the lifetime state alone.
    cloned->SetEntityLifetimeState(PVA::Core::Models::EntityLifetimeState::TemporaryCloned);
    EXPECT_TRUE(validator.IsTempCloned(*cloned));
}

TEST_F(GatewayParamValidatorTest, AttributesWithRouteBearingGateways)
{
    auto widget = std::make_shared<PVA::Core::Models::WidgetModel>();
    widget->SetUid("w1");
    auto holder = ModelTest::ControlWithAttribute::Make<PVA::Core::Models::TextAttribute>(PropertyType::Text);
    holder.control->SetUid("c");
    // The attribute holds no widget uid of its own. It is reached through the control's parent, so
    // "w1" and "c" here must equal the uids given to the records below.
    holder.control->SetParentWidget(widget);
    EXPECT_FALSE(validator.DoesAttributeHaveExternalGateway(*holder.attribute));
    struct Case {
        std::string outCode;
        std::string controlParamUid;
        bool expected;
    };
    // The three records share the uid "g", so each add replaces the one before. The "DMY" case
    // therefore turns false although "AHK" was stored a step earlier, and the last case is true
    // through its control parameter uid "cmItem" alone.
    for (const auto& c : std::vector<Case>{{"AHK", "", true}, {"DMY", "", false}, {"DMY", "cmItem", true}}) {
        auto record = Record("g", "w1", "c").Output("Text.Text", c.outCode);
        record.values.IControlParamUId = c.controlParamUid;
        GatewayParamItemWrapperCollection::AddGatewayParam("w1", record.Wrap());
        EXPECT_EQ(validator.DoesAttributeHaveExternalGateway(*holder.attribute), c.expected) << c.outCode << c.controlParamUid;
    }
}

// Places a button "master" in widget "w1" and loads a Button catalogue entry whose menu lists cmA
// and cmB. Both ends of the fixture clear the store, so neither earlier records nor its own leak
// into another test.
class ContextMenuGatewaysTest : public CatalogueTest {
protected:
    ContextMenuGatewaysTest()
    {
        StoreClear();
        manager.Parser().ParseAndStore(
            R"([{"Uid":"b","UIVersionPVA":"9","controlTypePva":"Button","properties":[],"contextMenu":{"listItems":["cmA","cmB"]}}])");
        widget->SetUid("w1");
        master->SetUid("master");
        master->SetParentWidget(widget);
    }
    ~ContextMenuGatewaysTest() override { StoreClear(); }
    static void StoreClear()
    {
        // Removed gateways wait in a second collection, so clearing the live one alone would leave
        // them behind.
        GatewayParamItemWrapperCollection::ClearGatewayParams();
        GatewayParamItemWrapperCollection::ClearGatewayParamsToRemove();
    }
    void AddMenuGateway(const std::string& owner, const std::string& controlParamUid)
    {
        // The gateway uid is built from the item uid, as in "gcmA", so adding several items does
        // not replace an earlier one. The "DMY" code keeps the records from being external, which
        // leaves the item uid to decide the answer.
        auto record = Record("g" + controlParamUid, "w1", owner).Output("Text.Text", "DMY");
        record.values.IControlParamUId = controlParamUid;
        GatewayParamItemWrapperCollection::AddGatewayParam("w1", record.Wrap());
    }

    GatewayParamValidator validator;
    std::shared_ptr<PVA::Core::Models::WidgetModel> widget = std::make_shared<PVA::Core::Models::WidgetModel>();
    std::shared_ptr<PVA::Core::Models::ButtonModel> master = PVA::Core::Models::ControlModel::Make<PVA::Core::Models::ButtonModel>();
};

TEST_F(ContextMenuGatewaysTest, ItemUidsWithAnyPostfixCount)
{
    EXPECT_FALSE(validator.HasContextMenuGateways(*master));
    // The negative steps each miss one condition: cmC belongs to the master but is not a listed
    // item, and cmA is listed but belongs to another control. "cmB_ca" meets both, because the
    // part after the listed uid cmB is ignored.
    AddMenuGateway("master", "cmC");
    EXPECT_FALSE(validator.HasContextMenuGateways(*master));
    AddMenuGateway("other", "cmA");
    EXPECT_FALSE(validator.HasContextMenuGateways(*master));
    AddMenuGateway("master", "cmB_ca");
    EXPECT_TRUE(validator.HasContextMenuGateways(*master));
}

TEST_F(ContextMenuGatewaysTest, AWidgetWithoutStoreEntryHasNone)
{
    // This button gets no parent widget, so there is no uid to look up in the store. The record
    // under "w1" must not be matched to it by its empty control uid.
    auto lonely = PVA::Core::Models::ControlModel::Make<PVA::Core::Models::ButtonModel>();
    AddMenuGateway("", "cmA");
    EXPECT_FALSE(validator.HasContextMenuGateways(*lonely));
}

TEST_F(ContextMenuGatewaysTest, WidgetRecordsForAnAttribute)
{
    manager.Parser().ParseAndStore(R"([{"Uid":"w","UIVersionPVA":"9","controlTypePva":"Widget","properties":[
        {"ControlParamName":"Text.Text","ControlParamUID":"wText"}]}])");
    auto holder = ModelTest::ControlWithAttribute::Make<PVA::Core::Models::TextAttribute>(PropertyType::Text);
    // Version 9 has to equal the UIVersionPVA parsed above, or the lookup would not lead to the
    // entry that declares wText.
    holder.control->CreatedFromMacrotype = distributor.GetControlMacrotype(PVA::Core::Models::ControlType::Widget, std::uint32_t{9});
    holder.attribute->SetControlParamUID("wText");
    struct Case {
        std::string outCode;
        std::string controlUid;
        std::string outputUid;
        bool expected;
    };
    // A match needs an external code, no control uid and the attribute's own output uid. The first
    // case has them all, and each later one breaks exactly one.
    for (const auto& c : std::vector<Case>{{"AHK", "", "wText", true},
                                           {"DMY", "", "wText", false},
                                           {"AHK", "c1", "wText", false},
                                           {"AHK", "", "other", false}}) {
        Record record("g", "w1", c.controlUid);
        record.values.GatewayServiceOutCode = c.outCode;
        record.values.OControlParamUId = c.outputUid;
        // The records are handed over directly and are not put in the store.
        EXPECT_EQ(validator.IsExternalWidgetGatewayParamExists({NetworkCore::GatewayParamItem(record.values)}, *holder.attribute),
                  c.expected);
    }
    EXPECT_FALSE(validator.IsExternalWidgetGatewayParamExists({}, *holder.attribute));
    // This control gets no macrotype and its attribute no control parameter uid. That raises an
    // exception instead of a plain false, unlike an empty record list for a known attribute, so
    // callers have to tell the two apart.
    auto unknown = ModelTest::ControlWithAttribute::Make<PVA::Core::Models::ColorAttribute>(PropertyType::Image);
    EXPECT_THROW(validator.IsExternalWidgetGatewayParamExists({NetworkCore::GatewayParamItem(Record("g").values)}, *unknown.attribute),
                 std::invalid_argument);
}

} // namespace
