// The catalog read from the desktop's text, linked into a tree, and grown by parameter answers.
#include "PluginCatalogTestKit.h"

#include "plugins/catalog/NetworkPluginEventModel.h"
#include "plugins/catalog/NetworkServiceModel.h"
#include "foundation/utils/EnumText.h"

#include <sstream>

namespace {

using namespace PVA::Network;
using PluginCatalogTest::Read;
using PluginCatalogTest::ReadParams;

void DumpPlugin(std::ostringstream& out, const NetworkPluginModel& plugin, const std::string& indent)
{
    out << indent << "plugin " << plugin.PluginUID << " \"" << plugin.GetName() << "\" "
        << PVA::Core::Models::EnumText(plugin.PluginDirection()) << " service="
        << (plugin.Service ? plugin.Service->ServiceCode : std::string("-")) << "\n";
    for (const auto& [direction, types] : plugin.PluginParamValueTypes) {
        out << indent << "  types " << PVA::Core::Models::EnumText(direction) << ":";
        for (const auto& type : types) {
            out << " " << type;
        }
        out << "\n";
    }
    for (const auto& param : plugin.GetParams()) {
        out << indent << "  param " << param->PluginParamUID << " " << param->PluginParamValueType << " "
            << PVA::Core::Models::EnumText(param->GetPluginParamDirection()) << " event="
            << (param->Event ? param->Event->GatewayEventCode : std::string("-")) << "\n";
    }
}

void DumpCategory(std::ostringstream& out, const NetworkPluginCategoryModel& category, const std::string& indent)
{
    out << indent << PVA::Core::Models::EnumText(category.GetNetworkPluginEntityType()) << " " << category.PluginCategoryUID << " \""
        << category.GetName() << "\"\n";
    for (const auto& sub : category.GetSubCategories()) {
        DumpCategory(out, *sub, indent + "  ");
    }
    for (const auto& plugin : category.GetPlugins()) {
        DumpPlugin(out, *plugin, indent + "  ");
    }
}

std::string Dump(const NetworkPluginCatalogModel& catalog)
{
    std::ostringstream out;
    for (const auto& entity : catalog.GetCategories()) {
        if (const auto* category = entity->GetConcrete<NetworkPluginCategoryModel>()) {
            DumpCategory(out, *category, "");
        } else if (const auto* plugin = entity->GetConcrete<NetworkPluginModel>()) {
            DumpPlugin(out, *plugin, "");
        }
    }
    return out.str();
}

TEST(PluginCatalogModel, TheStubCatalogBuildsTheGoldenTree)
{
    auto catalog = Read(PluginCatalogTest::StubPluginData("catalog.json"));
    ASSERT_TRUE(catalog->Initialize());
    EXPECT_TRUE(catalog->UpdatePlugin(ReadParams(PluginCatalogTest::StubParamsOf("c0ffee01"))));
    EXPECT_TRUE(catalog->UpdatePlugin(ReadParams(PluginCatalogTest::StubParamsOf("b1a0c004"))));
    const std::string golden = R"golden(PluginCategory cat-system "System"
  PluginSubCategory cat-open "Open on PC"
    plugin b1a0c004 "Open application (I)" Input service=PVW
      types Input: String
      param b1a0c104 String Input event=UI
    plugin b1a0c005 "Open URL (I)" Input service=PVW
      types Input: String
    plugin b1a0c006 "Open folder (I)" Input service=PVW
      types Input: String
    plugin b1a0c007 "Open document (I)" Input service=PVW
      types Input: String
  plugin b1a0c001 "Hotkey (I)" Input service=PVW
    types Input: String
  plugin b1a0c002 "Keystroke (I)" Input service=PVW
    types Input: String
  plugin b1a0c003 "Macros (I)" Input service=PVW
    types Input: String
  plugin b1a0c008 "Context-menu button (I)" Input service=PVW
    types Input: String
  plugin b1a0c009 "Select widget (I)" Input service=PVW
    types Input: String
  plugin b1a0c00a "Minimize widget (I)" Input service=PVW
    types Input: String
PluginCategory cat-media "Media"
  PluginSubCategory cat-players "Players"
    plugin c0ffee05 "Now playing (B)" Both service=MED
      types Output: text
      types Both: integer
  plugin c0ffee01 "Media keys (B)" Both service=MED
    types Input: Boolean
    types Both: Int32
    param c0ffee11 Int32 Both event=OVC
    param c0ffee12 Boolean Input event=UI
    param c0ffee13 String Output event=OVC
PluginCategory cat-scripts "Scripts"
  plugin c0ffee02 "Window script (O)" Output service=AHK
    types Output: String[]
plugin c0ffee04 "Clock (O)" Output service=-
  types Output: String
)golden";
    EXPECT_EQ(Dump(*catalog), golden);
    EXPECT_FALSE(catalog->IsPluginExist("c0ffee03")) << "a plugin without a known direction is dropped";
    EXPECT_EQ(catalog->PluginParams.size(), 4U);
}

TEST(PluginCatalogModel, DirectionCodes)
{
    const std::vector<std::pair<std::string, PluginParamDirection>> table{
        {"I", PluginParamDirection::Input},   {"M", PluginParamDirection::Input},    {"R", PluginParamDirection::Input},
        {"IM", PluginParamDirection::Input},  {"IGV", PluginParamDirection::Input},  {"ICL", PluginParamDirection::Input},
        {"O", PluginParamDirection::Output},  {"OM", PluginParamDirection::Output},  {"OGV", PluginParamDirection::Output},
        {"B", PluginParamDirection::Both},    {"b", PluginParamDirection::None},     {"", PluginParamDirection::None},
        {"N", PluginParamDirection::None},    {"IO", PluginParamDirection::None},
    };
    for (const auto& [code, direction] : table) {
        EXPECT_EQ(NetworkPluginEntity::GetDirection(code), direction) << code;
    }
    for (const auto direction : {PluginParamDirection::Input, PluginParamDirection::Output, PluginParamDirection::Both, PluginParamDirection::None}) {
        EXPECT_EQ(NetworkPluginEntity::GetDirection(NetworkPluginEntity::GetDirectionCode(direction)), direction);
    }
    EXPECT_EQ(NetworkPluginEntity::GetDirectionCode(PluginParamDirection::Input), "ICL");
    EXPECT_EQ(NetworkPluginEntity::GetDirectionCode(PluginParamDirection::None), "N");
}

TEST(PluginCatalogModel, TypeQueriesMatchBySubstringDirectionAndArrayForm)
{
    auto catalog = Read(R"({"Category": [], "Plugin": [
        {"PluginUID": "P", "AvailableDirectionFlag": "B"}, {"PluginUID": "Q", "AvailableDirectionFlag": "I"}],
      "PluginParamFilter": [
        {"PluginUID": "P", "PluginParamValueType": "Int32", "ValueTypeDirectionFlag": "I"},
        {"PluginUID": "P", "PluginParamValueType": "String[]", "ValueTypeDirectionFlag": "O"},
        {"PluginUID": "Q", "PluginParamValueType": "Float", "ValueTypeDirectionFlag": "B"},
        {"PluginUID": "Q", "PluginParamValueType": "Color", "ValueTypeDirectionFlag": "X"}]})");
    ASSERT_TRUE(catalog->Initialize());
    const auto p = catalog->FindPlugin("P");
    const auto q = catalog->FindPlugin("Q");
    struct Case {
        std::shared_ptr<NetworkPluginModel> plugin;
        std::vector<std::string> types;
        bool isArray;
        PluginParamDirection direction;
        bool contains;
        bool valid;
    };
    const std::vector<Case> cases{
        {p, {"Int"}, false, PluginParamDirection::Input, true, true},
        {p, {"String"}, true, PluginParamDirection::Output, true, true},
        {p, {"String"}, false, PluginParamDirection::Output, false, false},
        {p, {"Int"}, true, PluginParamDirection::Input, false, false},
        {p, {"Int[]"}, false, PluginParamDirection::Input, false, false},
        {p, {"String"}, true, PluginParamDirection::Both, true, true},
        {q, {"Float"}, false, PluginParamDirection::Input, true, true},
        {q, {"Float"}, false, PluginParamDirection::Output, true, false},
        {q, {"Color"}, false, PluginParamDirection::Both, false, false},
        {q, {"Color"}, false, PluginParamDirection::Input, false, false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(each.plugin->ContainsType(each.types, each.isArray, each.direction), each.contains)
            << each.plugin->PluginUID << " " << each.types.front() << " " << each.isArray << " " << static_cast<int>(each.direction);
        EXPECT_EQ(each.plugin->IsValid(each.types, each.isArray, each.direction), each.valid)
            << each.plugin->PluginUID << " " << each.types.front() << " " << each.isArray << " " << static_cast<int>(each.direction);
    }
    EXPECT_EQ(catalog->GetCategories().size(), 2U) << "an empty Category list still links: every plugin is parentless";
}

TEST(PluginCatalogModel, CategoriesLinkByUidAndLastMembershipIsTheParent)
{
    auto catalog = Read(R"({"Plugin": [{"PluginUID": "P", "AvailableDirectionFlag": "I"}, {"PluginUID": "R", "AvailableDirectionFlag": "I"}],
      "Category": [{"PluginCategoryUID": "A"}, {"PluginCategoryUID": "B"}, {"PluginCategoryUID": "S", "PluginCategoryParentUID": "gone"},
                   {"PluginCategoryUID": "T", "PluginCategoryParentUID": "A"}, {"PluginCategoryUID": "E"}],
      "PluginCategory": [{"PluginUID": "P", "PluginCategoryUID": "A"}, {"PluginUID": "P", "PluginCategoryUID": "B"},
                         {"PluginUID": "R", "PluginCategoryUID": "S"}, {"PluginUID": "R", "PluginCategoryUID": "T"},
                         {"PluginUID": "R", "PluginCategoryUID": "T"}, {"PluginUID": "P", "PluginCategoryUID": "nowhere"}]})");
    ASSERT_TRUE(catalog->Initialize());
    const auto top = catalog->GetCategories();
    std::vector<std::string> uids;
    for (const auto& entity : top) {
        uids.push_back(entity->GetConcrete<NetworkPluginCategoryModel>()->PluginCategoryUID);
    }
    EXPECT_EQ(uids, (std::vector<std::string>{"A", "B", "S"})) << "E has no plugins; T is under A; S's parent is unknown";
    const auto p = catalog->FindPlugin("P");
    EXPECT_EQ(p->Parent()->GetConcrete<NetworkPluginCategoryModel>()->PluginCategoryUID, "B");
    const auto a = top.front()->GetConcrete<NetworkPluginCategoryModel>();
    ASSERT_EQ(a->SubCategories.size(), 1U);
    EXPECT_EQ(a->SubCategories.front()->GetNetworkPluginEntityType(), NetworkPluginEntityType::PluginSubCategory);
    EXPECT_EQ(a->SubCategories.front()->Plugins.size(), 1U) << "a repeated membership lists the plugin once";
}

// Membership is built from an index: a category lists its plugins in catalog order whatever the
// order of its memberships, a uid given twice finds its first plugin and lists both.
TEST(PluginCatalogModel, CategoryMembersFollowCatalogOrderAndAUidFindsItsFirstPlugin)
{
    auto catalog = Read(R"({"Plugin": [{"PluginUID": "P1", "AvailableDirectionFlag": "I", "PluginName": "first"},
                                       {"PluginUID": "P2", "AvailableDirectionFlag": "O"}, {"PluginUID": "P0", "AvailableDirectionFlag": "N"},
                                       {"PluginUID": "P3", "AvailableDirectionFlag": "B"},
                                       {"PluginUID": "P1", "AvailableDirectionFlag": "I", "PluginName": "second"}],
      "Category": [{"PluginCategoryUID": "A"}],
      "PluginCategory": [{"PluginUID": "P3", "PluginCategoryUID": "A"}, {"PluginUID": "P0", "PluginCategoryUID": "A"},
                         {"PluginUID": "P1", "PluginCategoryUID": "A"}, {"PluginUID": "P2", "PluginCategoryUID": "A"}]})");
    ASSERT_TRUE(catalog->Initialize());
    const auto a = catalog->GetCategories().front()->GetConcrete<NetworkPluginCategoryModel>();
    std::vector<std::string> names;
    for (const auto& plugin : a->Plugins) {
        names.push_back(plugin->PluginUID + ":" + plugin->PluginName);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"P1:first", "P2:", "P3:", "P1:second"})) << "P0 has no direction";
    EXPECT_EQ(catalog->FindPlugin("P1")->PluginName, "first");
    EXPECT_FALSE(catalog->FindPlugin("P0"));
    EXPECT_EQ(catalog->GetCategories().size(), 1U) << "every kept plugin is in A";
}

TEST(PluginCatalogModel, RepeatedParameterAnswersReplaceByUid)
{
    auto catalog = Read(PluginCatalogTest::StubPluginData("catalog.json"));
    ASSERT_TRUE(catalog->Initialize());
    auto first = ReadParams(PluginCatalogTest::StubParamsOf("c0ffee01"));
    ASSERT_TRUE(catalog->UpdatePlugin(first));
    auto again = ReadParams(PluginCatalogTest::StubParamsOf("c0ffee01"));
    again.PluginParam.front()->PluginParamValue = "55";
    ASSERT_TRUE(catalog->UpdatePlugin(again));
    const auto plugin = catalog->FindPlugin("c0ffee01");
    ASSERT_EQ(plugin->Params->size(), 3U);
    EXPECT_EQ(catalog->PluginParams.size(), 3U);
    EXPECT_EQ(plugin->Params->front()->PluginParamValue, "55");
    EXPECT_EQ(plugin->Params->front()->Parent().get(), plugin.get());
    const auto repeated = ReadParams(R"({"PluginParam": [{"PluginUID": "c0ffee01", "PluginParamUID": "n1", "PluginParamValue": "a"},
                                                         {"PluginUID": "c0ffee01", "PluginParamUID": "n2"},
                                                         {"PluginUID": "c0ffee01", "PluginParamUID": "n1", "PluginParamValue": "b"}]})");
    ASSERT_TRUE(catalog->UpdatePlugin(repeated));
    ASSERT_EQ(plugin->Params->size(), 5U) << "a uid repeated within one answer is kept once";
    EXPECT_EQ((*plugin->Params)[3]->PluginParamValue, "b");
    EXPECT_EQ((*plugin->Params)[4]->PluginParamUID, "n2");
    ASSERT_EQ(catalog->PluginParams.size(), 5U);
    EXPECT_EQ(catalog->PluginParams[3]->PluginParamValue, "b");
    ASSERT_TRUE(catalog->UpdatePlugin(first));
    EXPECT_EQ(plugin->Params->size(), 5U) << "the first answer again replaces in place";
    EXPECT_EQ(plugin->Params->front(), first.PluginParam.front());

    EXPECT_TRUE(catalog->UpdatePlugin(ReadParams(R"({"PluginParam": [{"PluginUID": "stranger", "PluginParamUID": "x1"}]})")));
    EXPECT_EQ(catalog->PluginParams.size(), 6U) << "a parameter of an unknown plugin still joins the flat list";
    EXPECT_FALSE(catalog->PluginParams.back()->Parent());
    EXPECT_FALSE(catalog->UpdatePlugin(ReadParams(R"({"PluginParam": []})")));
}

TEST(PluginCatalogModel, ParameterQueries)
{
    auto catalog = Read(PluginCatalogTest::StubPluginData("catalog.json"));
    ASSERT_TRUE(catalog->Initialize());
    ASSERT_TRUE(catalog->UpdatePlugin(ReadParams(PluginCatalogTest::StubParamsOf("c0ffee01"))));
    ASSERT_TRUE(catalog->UpdatePlugin(ReadParams(PluginCatalogTest::StubParamsOf("c0ffee02"))));
    const auto media = catalog->FindPlugin("c0ffee01");
    EXPECT_EQ(media->GetParams("Int32", false, PluginParamDirection::Output).size(), 1U) << "Both serves every direction";
    EXPECT_EQ(media->GetParams("Int", false, PluginParamDirection::Output).size(), 0U) << "exact type without array";
    EXPECT_EQ(media->GetParams("Boolean", false, PluginParamDirection::Output).size(), 0U);
    const auto titles = catalog->FindPlugin("c0ffee02")->GetParams("String", true, PluginParamDirection::Output);
    ASSERT_EQ(titles.size(), 1U);
    EXPECT_TRUE(titles.front()->IsArrayType());
    EXPECT_TRUE(titles.front()->IsSupportedArray(true));
    EXPECT_FALSE(titles.front()->IsSupportedArray(false));
    EXPECT_TRUE(titles.front()->IsSupportedType({"Bool", "Str"}));
    NetworkPluginParamsModel untyped;
    EXPECT_FALSE(untyped.IsSupportedArray(false)) << "no value type fits no form";
    const auto clone = titles.front()->Clone();
    EXPECT_EQ(clone->Parent(), titles.front()->Parent());
    EXPECT_EQ(clone->Event, titles.front()->Event);
}

TEST(PluginCatalogModel, CatalogWithoutPluginsOrCategoriesStaysUninitialised)
{
    for (const char* text : {R"({"Category": []})", R"({"Plugin": []})", R"({"Plugin": null, "Category": []})"}) {
        auto catalog = Read(text);
        EXPECT_FALSE(catalog->Initialize()) << text;
        EXPECT_FALSE(catalog->IsInitialized());
        EXPECT_FALSE(catalog->UpdatePlugin(ReadParams(R"({"PluginParam": [{"PluginUID": "P", "PluginParamUID": "x"}]})")));
        EXPECT_TRUE(catalog->PluginParams.empty());
    }
}

TEST(PluginCatalogModel, ReaderMatchesKeysWithoutCaseAndRefusesMalformedTexts)
{
    auto catalog = Read(R"({"plugin": [{"pluginuid": "P", "AVAILABLEDIRECTIONFLAG": "O", "Unknown": 1, "PluginStateCode": 7}],
                            "CATEGORY": []})");
    ASSERT_TRUE(catalog->Initialize());
    ASSERT_TRUE(catalog->IsPluginExist("P"));
    EXPECT_EQ(catalog->FindPlugin("P")->PluginStateCode, "7");

    for (const char* text : {"null", "[]", "{", R"({"Plugin": {}})", R"({"Category": "x"})"}) {
        std::string problem;
        EXPECT_FALSE(PluginCatalogJsonReader::ReadCatalog(text, problem)) << text;
        EXPECT_FALSE(problem.empty()) << text;
    }
    std::string problem;
    EXPECT_TRUE(PluginCatalogJsonReader::ReadParams("null", problem)->PluginParam.empty());
    EXPECT_FALSE(PluginCatalogJsonReader::ReadParams("{\"PluginParam\": 3}", problem));
    EXPECT_FALSE(PluginCatalogJsonReader::ReadParams("nope", problem));
    const auto nested = ReadParams(R"({"pluginparam": [{"PluginParamUID": "x", "Plugin": {"PluginUID": "P"}}]})");
    ASSERT_EQ(nested.PluginParam.size(), 1U);
    ASSERT_TRUE(nested.PluginParam.front()->Plugin);
    EXPECT_EQ(nested.PluginParam.front()->Plugin->PluginUID, "P");
}

} // namespace
