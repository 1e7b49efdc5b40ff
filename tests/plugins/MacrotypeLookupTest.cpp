/*
 * Checks how a control type, a version and a control-param uid lead to an entry of the macrotype
 * catalogue. Control lookups take the nearest version that is not above the asked one, whereas
 * property lookups need the exact version text and can then fall back to the uid. Results are
 * remembered by key, so which fields take part in a key's equality decides who shares an answer.
 * The fixtures fill the catalogue from JSON before each test, and it must be filled before the
 * first lookup, because a cached result does not see later additions.
 */
#include "PluginsTestKit.h"

#include "../model/ModelTestKit.h"
#include "model/controls/kinds/ButtonModel.h"
#include "model/controls/kinds/PanelModel.h"
#include "plugins/ControlMacrotypeFindData.h"
#include "plugins/PropertyMacrotypeFindData.h"
#include "plugins/UiVersionService.h"
#include "plugins/Version.h"

#include <stdexcept>

namespace {

using namespace PluginsTest;
using PVA::Core::Models::ActionType;
using PVA::Core::Models::AttributeType;
using PVA::Core::Models::ControlType;
using PVA::Core::Models::PropertyType;
using PVA::Network::ControlMacrotypeDataFinder;
using PVA::Network::ControlMacrotypeFindData;
using PVA::Network::PropertyMacrotypeFindData;
using PVA::Network::Version;

// A version can be made from a number or a text and gives back both forms. Empty text is the
// special case: it reads as 0 and its text becomes "0", not an empty string.
TEST(VersionTest, NumbersAndTextsOfZeroToTwenty)
{
    struct Case {
        Version version;
        std::uint32_t number;
        std::string text;
    };
    for (const auto& c : std::vector<Case>{{Version(std::uint32_t{7}), 7, "7"},
                                           {Version("7"), 7, "7"},
                                           {Version(""), 0, "0"},
                                           {Version(std::uint32_t{20}), 20, "20"},
                                           {Version("0"), 0, "0"}}) {
        EXPECT_EQ(c.version.VersionInt(), c.number);
        EXPECT_EQ(c.version.VersionString(), c.text);
    }
    EXPECT_EQ(Version("7"), Version(std::uint32_t{7}));
    EXPECT_FALSE(Version("7") == Version("8"));
}

// Any non-negative number is a version; other text logs and reads 0 instead of throwing
// from inside a lookup.
TEST(VersionTest, AnyNumberIsAVersionAndOtherTextReadsZero)
{
    EXPECT_EQ(Version(std::uint32_t{21}).VersionString(), "21");
    struct Case { const char* text; std::uint32_t number; };
    // The text is kept as given even when the number differs: "07" stays "07" but reads 7. A
    // leading space or a sign makes the text invalid, and 99999999999 is above the 32-bit limit of
    // 4294967295, so these read 0.
    for (const auto& c : std::vector<Case>{{"21", 21}, {"07", 7}, {"x", 0}, {" 7", 0}, {"-1", 0}, {"99999999999", 0}}) {
        const Version version(c.text);
        EXPECT_EQ(version.VersionString(), c.text);
        EXPECT_NO_THROW(EXPECT_EQ(version.VersionInt(), c.number) << c.text);
    }
    // The capture has to exist before the version is made and read, or the log line would be
    // missed.
    engine::LogCapture capture;
    EXPECT_EQ(Version("abc").VersionInt(), 0u);
    EXPECT_TRUE(ModelTest::Logged(capture, "UI version is not a non-negative number: \"abc\"")) << "refused with a log line";
}

TEST(FindDataTest, EqualKeysHashAlike)
{
    const ControlMacrotypeFindData byText(ControlType::Button, "9");
    const ControlMacrotypeFindData byNumber(ControlType::Button, std::uint32_t{9});
    EXPECT_EQ(byText, byNumber);
    // The sum is 4 + 207 + 8993 = 9204. The exact value is pinned, so a change to the hash formula
    // shows up here.
    EXPECT_EQ(byText.GetHashCode(), 4 + 23 * 9 + 8993);
    // A key made without a version asks for "20".
    EXPECT_EQ(ControlMacrotypeFindData(ControlType::Button).Version.VersionString(), "20");

    PropertyMacrotypeFindData a;
    a.Version = "9";
    a.ControlType = ControlType::Button;
    a.ControlParamUid = "one";
    auto b = a;
    b.ControlParamUid = "two";
    // The compound flag is set on one key only, and the keys still compare equal below once their
    // uids agree. The flag is thus not part of equality, while the child index is, as the last
    // check shows.
    b.IsCompoundChild = true;
    EXPECT_FALSE(a == b) << "the control-param uid is part of the key";
    b.ControlParamUid = "one";
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    b.childIndex = 0;
    EXPECT_FALSE(a == b);
}

// Buttons at 12, 9 and 4, all built in code.
class ControlLookupTest : public CatalogueTest {
protected:
    ControlLookupTest()
    {
        // The buttons are listed as 4, 12, 9, so a lookup that trusted the order of the catalogue
        // would fail. The Label at version "0" is there for the fallback by uid, which tests use
        // to reach "l0" from other control types.
        manager.Parser().ParseAndStore(R"([
          {"Uid":"b4","UIVersionPVA":"4","controlTypePva":"Button","properties":[]},
          {"Uid":"b12","UIVersionPVA":"12","controlTypePva":"Button","properties":[
            {"ControlParamName":"Text.Text","ControlParamUID":"t12"}]},
          {"Uid":"b9","UIVersionPVA":"9","controlTypePva":"Button","properties":[
            {"ControlParamName":"Text.Text","ControlParamUID":"t9"},
            {"ControlParamName":"Action.Tap","ControlParamUID":"tap9"},
            {"ControlParamName":"General.SortingOrder","ControlParamUID":"sort9"}]},
          {"Uid":"b0","UIVersionPVA":"0","controlTypePva":"Label","properties":[
            {"ControlParamName":"Text.Text","ControlParamUID":"l0"}]}
        ])");
    }
};

// Asked for 10, the lookup passes over 12 as too new and takes 9, the highest that remains. Asked
// for 3, it finds all three buttons too new and returns null.
TEST_F(ControlLookupTest, PrefersTheHighestVersionNotAboveTheAskedOne)
{
    struct Case {
        std::uint32_t asked;
        std::string uid;
    };
    for (const auto& c : std::vector<Case>{{10, "b9"}, {12, "b12"}, {20, "b12"}, {9, "b9"}, {4, "b4"}, {3, ""}}) {
        const auto found = distributor.GetControlMacrotype(ControlType::Button, c.asked);
        EXPECT_EQ(found ? found->Uid : std::string(), c.uid) << "asked " << c.asked;
    }
    // The manager adds a fallback of its own: by number, version 3 ends at the highest macrotype,
    // 12, where the distributor gives null. By text, "3" stays without a result, so the two
    // overloads are not interchangeable.
    EXPECT_EQ(manager.FindMacrotype(ControlType::Button, 3)->Uid, "b12");
    EXPECT_EQ(manager.FindMacrotype(ControlType::Button, std::string("3")), nullptr);
    EXPECT_EQ(manager.FindMacrotype(ControlType::Slider, 12), nullptr);
    EXPECT_EQ(manager.FindMacrotype(ControlType::Button, 21)->Uid, "b12");
    EXPECT_EQ(distributor.GetControlMacrotypeHiestVersion(ControlType::Button)->Uid, "b12");
}

TEST_F(ControlLookupTest, TextAndNumberKeysShareOneCacheEntry)
{
    const auto byText = distributor.GetControlMacrotype(ControlType::Button, std::string("9"));
    // A new catalogue does not reach the cached result.
    manager.Parser().ParseAndStore(R"([{"Uid":"other","UIVersionPVA":"9","controlTypePva":"Button","properties":[]}])");
    // The pointers are compared, not the contents: the number 9 must return the very object that
    // the text "9" put in the cache.
    EXPECT_EQ(distributor.GetControlMacrotype(ControlType::Button, std::uint32_t{9}), byText);
    EXPECT_EQ(byText->Uid, "b9");
}

TEST_F(ControlLookupTest, UidsHighestVersionsAndDefaults)
{
    EXPECT_EQ(manager.GetControlTypeByMacrotypeUid("b4"), ControlType::Button);
    EXPECT_EQ(manager.GetControlTypeByMacrotypeUid("nope"), ControlType::None);
    EXPECT_EQ(manager.GetControlTypeByMacrotypeUid(""), ControlType::None);
    EXPECT_EQ(manager.GetControlHighestVersion(ControlType::Button), 12u);
    // No Slider is in the catalogue, so the highest version comes from the app version, and "15.2"
    // gives 15. The app version is static state, so it is set back to empty for the tests that
    // follow.
    PVA::Network::UiVersionService::SetAppVersion("15.2");
    EXPECT_EQ(manager.GetControlHighestVersion(ControlType::Slider), 15u);
    PVA::Network::UiVersionService::SetAppVersion("");
    auto button = ModelTest::NewControl("c");
    EXPECT_EQ(manager.GetControlMacrotypeUid(*PVA::Core::Models::ControlModel::Make<PVA::Core::Models::ButtonModel>()), "b12");
    EXPECT_EQ(manager.GetControlMacrotypeUid(*button), "");
}

// Builds a property key for a control outside a compound: the compound fields and the child index
// keep their defaults.
PropertyMacrotypeFindData Key(const std::string& version, ControlType control, PropertyType property, AttributeType attribute,
                              ActionType action = ActionType::None, const std::string& uid = "")
{
    PropertyMacrotypeFindData key;
    key.Version = version;
    key.ControlType = control;
    key.PropertyType = property;
    key.AttributeType = attribute;
    key.ActionType = action;
    key.ControlParamUid = uid;
    return key;
}

// Version "10" finds nothing here, although the control lookup would answer it with the button of
// version 9. A property key must therefore carry the version of a macrotype that exists.
TEST_F(ControlLookupTest, PropertyLookupsMatchTheVersionTextExactly)
{
    struct Case {
        PropertyMacrotypeFindData key;
        std::string uid;
    };
    // In the last two rows no Button exists at version "0", so only the uid can help. "l0" is
    // found in the Label of that version, but "t9" belongs to version 9 and stays out of reach.
    const std::vector<Case> cases{
        {Key("9", ControlType::Button, PropertyType::Text, AttributeType::Text), "t9"},
        {Key("10", ControlType::Button, PropertyType::Text, AttributeType::Text), ""},
        {Key("12", ControlType::Button, PropertyType::Text, AttributeType::Text), "t12"},
        {Key("9", ControlType::Button, PropertyType::Action, AttributeType::Action, ActionType::Tap), "tap9"},
        // Fallback by control-param uid over any type of the same version.
        {Key("0", ControlType::Button, PropertyType::Image, AttributeType::Color, ActionType::None, "l0"), "l0"},
        {Key("0", ControlType::Button, PropertyType::Border, AttributeType::Color, ActionType::None, "t9"), ""},
    };
    for (const auto& c : cases) {
        const auto found = ControlMacrotypeDataFinder::Find(c.key);
        EXPECT_EQ(found ? found->ControlParamUID : std::string(), c.uid) << c.key.Version.VersionString();
    }
}

// A fallback hit by uid must not answer a later key with another uid.
TEST_F(ControlLookupTest, KeysThatDifferOnlyInTheirUidDoNotShareAResult)
{
    // Slider has no macrotypes, so this hit can only come from the uid fallback. The second key is
    // the same but for its uid; if the uid were left out of the key, it would get the remembered
    // "l0".
    const auto first = ControlMacrotypeDataFinder::Find(Key("0", ControlType::Slider, PropertyType::Image, AttributeType::Color,
                                                            ActionType::None, "l0"));
    ASSERT_NE(first, nullptr);
    const auto second = ControlMacrotypeDataFinder::Find(Key("0", ControlType::Slider, PropertyType::Image, AttributeType::Color,
                                                             ActionType::None, "other"));
    EXPECT_EQ(second, nullptr);
}

// A key built from an attribute takes its version from the macrotype of the control, or "0" when
// the control has none. The lookup gives the same entry whether the control is passed in or found
// from the attribute.
TEST_F(ControlLookupTest, AttributeKeysFollowTheirControl)
{
    auto withMacrotype = ModelTest::ControlWithAttribute::Make<PVA::Core::Models::TextAttribute>(PropertyType::Text);
    withMacrotype.attribute->SetControlParamUID("anything");
    // No macrotype on the control: looked up at "0".
    EXPECT_FALSE(manager.GetPropertyData(*withMacrotype.attribute));
    withMacrotype.control->CreatedFromMacrotype = distributor.GetControlMacrotype(ControlType::Button, std::uint32_t{9});
    const auto key = PropertyMacrotypeFindData::FromAttribute(*withMacrotype.attribute, withMacrotype.attribute->Control().get());
    EXPECT_EQ(key.Version.VersionString(), "9");
    // The type is the control's own, here None, and not the type of the Button macrotype that was
    // assigned to it.
    EXPECT_EQ(key.ControlType, ControlType::None);
    EXPECT_EQ(key.childIndex, -1);

    auto label = ModelTest::ControlWithAttribute::Make<PVA::Core::Models::TextAttribute>(PropertyType::Text);
    label.attribute->SetControlParamUID("l0");
    // This control has no macrotype, so the search runs at version "0", where the uid "l0" leads
    // to the Label's entry.
    const auto entry = manager.GetPropertyData(*label.attribute);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->ControlParamUID, "l0");
    const auto withControl = manager.GetPropertyData(*label.attribute, label.control.get());
    ASSERT_TRUE(withControl);
    EXPECT_EQ(withControl->ControlParamUID, "l0") << "the control given is the one the attribute's walk finds";
    EXPECT_FALSE(manager.GetPropertyData(*withMacrotype.attribute, withMacrotype.control.get())) << "the given control's macrotype is in the key";
    EXPECT_EQ(manager.GetControlParamUid(*label.control, *label.attribute), "l0");
    EXPECT_EQ(manager.GetControlParamUid(*withMacrotype.control, *withMacrotype.attribute), "");
}

// Both attributes carry the same uid, "l0", which the fallback would find. The text attribute gets
// its entry and the sorting one does not, so the attribute's kind alone makes the difference.
TEST_F(ControlLookupTest, SortingOrderAttributesHaveNoEntry)
{
    auto sorting = ModelTest::ControlWithAttribute::Make<PVA::Core::Models::SortingOrderAttribute>(PropertyType::Text);
    sorting.attribute->SetControlParamUID("l0");
    EXPECT_FALSE(manager.GetPropertyData(*sorting.attribute));
    auto text = ModelTest::ControlWithAttribute::Make<PVA::Core::Models::TextAttribute>(PropertyType::Text);
    text.attribute->SetControlParamUID("l0");
    EXPECT_TRUE(manager.GetPropertyData(*text.attribute));
}

TEST_F(ControlLookupTest, ActionPropertiesAlwaysSearchTheActionAttributeType)
{
    auto gateway = Record("g").Output("Action.Tap").Wrap();
    // The gateway is given a wrong attribute type on purpose. Since its property is an action, the
    // key must still say Action, otherwise the "tap9" entry would not be found.
    gateway->AttributeType = AttributeType::Text;
    auto button = PVA::Core::Models::ControlModel::Make<PVA::Core::Models::ButtonModel>();
    button->CreatedFromMacrotype = distributor.GetControlMacrotype(ControlType::Button, std::uint32_t{9});
    const auto key = PropertyMacrotypeFindData::FromGateway(*gateway, button.get());
    EXPECT_EQ(key.AttributeType, AttributeType::Action);
    const auto entry = manager.GetPropertyData(button.get(), *gateway);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->ControlParamUID, "tap9");
    // Without a control the gateway is taken as the widget's own, so the key has the type Widget.
    // The cast gives the null pointer a definite type for the call.
    const auto none = PropertyMacrotypeFindData::FromGateway(*gateway, static_cast<const PVA::Core::Models::ControlModel*>(nullptr));
    EXPECT_EQ(none.Version.VersionString(), "9");
    EXPECT_EQ(none.ControlType, ControlType::Widget);
}

// A control without a macrotype gets the highest one of its type, and the lookup stores it on the
// control. One that is already set wins: version 4 is returned although 12 exists.
TEST_F(ControlLookupTest, WidgetMacrotypeOfAControlIsRemembered)
{
    auto button = PVA::Core::Models::ControlModel::Make<PVA::Core::Models::ButtonModel>();
    EXPECT_EQ(manager.GetWidgetMacrotype(*button)->Uid, "b12");
    EXPECT_EQ(button->CreatedFromMacrotype->Uid, "b12");
    button->CreatedFromMacrotype = distributor.GetControlMacrotype(ControlType::Button, std::uint32_t{4});
    EXPECT_EQ(manager.GetWidgetMacrotype(*button)->Uid, "b4");
}

// A compound panel whose slots fill Button children.
class CompoundLookupTest : public CatalogueTest {
protected:
    // Attaching the children in array order fixes their slots, so children[0] has index 0 and
    // children[1] index 1. Both get the same Button macrotype, which leaves the slot as the only
    // difference between them.
    CompoundLookupTest()
    {
        Load();
        panel->IsCompound = true;
        panel->CreatedFromMacrotype = distributor.GetControlMacrotype(ControlType::Panel, std::uint32_t{9});
        for (auto& child : children) {
            child = PVA::Core::Models::ControlModel::Make<PVA::Core::Models::ButtonModel>();
            child->CreatedFromMacrotype = distributor.GetControlMacrotype(ControlType::Button, std::uint32_t{9});
            ModelTest::Attach(panel, child);
        }
    }

    std::shared_ptr<PVA::Core::Models::ControlModel> panel = PVA::Core::Models::ControlModel::Make<PVA::Core::Models::PanelModel>();
    std::array<std::shared_ptr<PVA::Core::Models::ControlModel>, 2> children;
};

TEST_F(CompoundLookupTest, ChildrenTakeTheOverrideOfTheirSlot)
{
    struct Case {
        std::size_t child;
        std::string value;
    };
    for (const auto& c : std::vector<Case>{{0, "Slot A"}, {1, "Slot B"}}) {
        auto gateway = Record("g").Output("Text.Text").Wrap();
        // Both children ask with the same uid and the same macrotype version, so the different
        // default values can only come from the panel's overrides, chosen by child index. The key
        // therefore has to carry the index and the parent's own key data.
        gateway->GatewayItem().SetIControlParamUId("b9text");
        const auto key = PropertyMacrotypeFindData::FromGateway(*gateway, children[c.child].get());
        EXPECT_TRUE(key.IsCompoundChild);
        EXPECT_EQ(key.childIndex, static_cast<int>(c.child));
        EXPECT_EQ(key.CompoundParent.ControlType, ControlType::Panel);
        const auto entry = manager.GetPropertyData(children[c.child].get(), *gateway);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->defaultValue.ToString(), c.value);
    }
}

TEST_F(CompoundLookupTest, AdditionalPropertiesServeWhatTheChildsOwnMacrotypeLacks)
{
    // The Button macrotype has no numeric value, so the answer must come from the additional
    // properties of the child's slot in the panel. These belong to one slot and are not shared
    // with its neighbour.
    auto gateway = Record("g").Output("Value.NumericValue").Wrap();
    const auto first = manager.GetPropertyData(children[0].get(), *gateway);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->ControlParamUID, "extraA");
    // The second slot has no additional properties.
    EXPECT_FALSE(manager.GetPropertyData(children[1].get(), *gateway));
}

} // namespace
