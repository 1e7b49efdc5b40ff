/*
 * Checks the path of a layout between the desktop's record and the editor's models, in both
 * directions. A stored JSON message becomes a LayoutInfo, the decoder builds widgets and controls
 * from it with the help of the macrotype catalogue, and the encoder writes a widget back as a
 * record that the decoder can read again. PresetsCodecTest builds on the same fixture and sends
 * controls as presets through a protocol that records them. The macrotype data and the gateway
 * collection are static and outlive a test, so the fixtures clear them before use and afterwards.
 * The later cases cover image archives and the check of open-on-PC values.
 */
#include "support/PresentationStack.h"
#include "support/SaveEncoderStack.h"

#include "editor/controllers/AttributeController.h"
#include "editor/controllers/EditorControlsController.h"
#include "editor/controllers/GridController.h"
#include "editor/controllers/PropertyController.h"
#include "foundation/states/StateManager.h"
#include "editor/conversion/LegacyLayoutDecoder.h"
#include "editor/conversion/NetworkLayoutConverter.h"
#include "editor/saving/IAssetArchiveSource.h"
#include "editor/saving/PresetSaver.h"
#include "editor/saving/PresetsDecoder.h"
#include "editor/saving/PresetsEncoder.h"
#include "editor/saving/WidgetInfoExtensions.h"
#include "link/session/IProtocol.h"
#include "network/events/NetworkEvents.h"
#include "plugins/GatewayParamItemWrapperCollection.h"
#include "plugins/GatewayParamItemWrapperDistributor.h"
#include "plugins/GatewayParamItemWrapperFactory.h"
#include "network/LayoutEncodeException.h"
#include "network/converters/SmallJsonConverter.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "link/info/WidgetInfo.h"
#include "link/info/LayoutInfo.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlFilter.h"
#include "model/layouts/LayoutFactory.h"
#include "network/LayoutDecodeException.h"
#include "network/LayoutParser.h"
#include "network/NetworkController.h"
#include "plugins/ControlMacrotypeDataDistributor.h"
#include "plugins/ControlMacrotypeDataFinder.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/GatewayParamAssigner.h"
#include "plugins/UiVersionService.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "plugins/openonpc/OpenOnPcValueCheck.h"
#include "foundation/settings/PluginSettingsInstallerSettings.h"

#include <google/protobuf/util/json_util.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <fstream>
#include <sstream>

namespace {

using namespace PVA::Core::Models;
using PVA::Core::Controllers::LegacyLayoutDecoder;
using PVA::Core::Controllers::NetworkLayoutConverter;

// A file that cannot be opened gives an empty string and no error here; the failure then shows
// where the caller parses the text.
std::string ReadSource(const std::string& path)
{
    std::ifstream file(std::filesystem::path(PVA_SOURCE_DIR) / path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A layout message as the stand-in desktop keeps it (protobuf JSON of the code 6 message).
NetworkCore::LayoutInfo ReadLayout(const std::string& path)
{
    Pavox::Network::Proto::TcpMessage message;
    // EXPECT and not ASSERT in this function: ASSERT returns without a value, which a function
    // with a result cannot do.
    const auto status = google::protobuf::util::JsonStringToMessage(ReadSource(path), &message);
    EXPECT_TRUE(status.ok()) << path;
    auto info = NetworkCore::LayoutInfo::Deserialize(&message.layout());
    EXPECT_TRUE(info.has_value()) << path;
    // The empty layout only gives the caller an object to go on with; the test is already marked
    // as failed by then.
    return info ? *info : NetworkCore::LayoutInfo(0, {}, {}, {}, {}, {}, Pavox::Network::Proto::TcpMessage::LayoutApplication);
}

std::string TextOf(const ControlModel& control)
{
    const auto property = control.GetProperty(PropertyType::Text);
    const auto attribute = property ? property->GetAttribute(AttributeType::Text) : nullptr;
    return attribute ? attribute->GetValue<std::string>() : "<none>";
}

// The decoder on the shipped catalogue and the editor's controllers, rendering into the stack.
class LegacyLayoutDecoderTest : public ::testing::Test {
protected:
    LegacyLayoutDecoderTest()
    {
        // The static stores are emptied before the catalogue is parsed; the other way round, the
        // reset would come after the new data.
        Reset();
        PVA::Network::UiVersionService::SetAppVersion(PVA_APP_VERSION);
        catalogue.Parser().ParseAndStore(ReadSource("assets/macrotypes.json"));
    }
    ~LegacyLayoutDecoderTest() override { Reset(); }
    // Covers the macrotype data only. Tests that fill the static gateway collection have to clear
    // it themselves.
    static void Reset()
    {
        PVA::Network::ControlMacrotypeDataDistributor::ResetMacrotypes();
        PVA::Network::ControlMacrotypeDataFinder::ClearCaches();
    }

    // Returns the first control with the uid. ADD_FAILURE does not stop the test, so a caller that
    // goes on after a miss has a null pointer in hand.
    std::shared_ptr<ControlModel> Find(const IWidget& widget, const std::string& uid) const
    {
        for (const auto& control : widget.GetAllControls()) {
            if (control->Uid() == uid) {
                return control;
            }
        }
        ADD_FAILURE() << "no control " << uid;
        return nullptr;
    }

    // The order of the members matters: later ones are built from earlier ones, such as the
    // catalogue from the distributor, the converter from the controllers and the decoder from the
    // converter. They are destroyed in the reverse order.
    PresentationSupport::PresentationStack stack;
    PVA::Network::ControlMacrotypeDataDistributor distributor;
    PVA::Network::ControlMacrotypeManager catalogue{distributor, "/macrotypes.json"};
    PVA::Network::GatewayParamAssigner gateways;
    PVA::Core::Controllers::AttributeController attributeParser;
    LayoutFactory layoutFactory{stack.containerForModels};
    PVA::Core::Controllers::LayoutController layouts{&layoutFactory, stack.layoutFacades, stack.widgetController, stack.controlFacades};
    PVA::Core::Controllers::GridController grid{stack.grid};
    PVA::Core::Controllers::PropertyController propertyController{stack.propertyModels, stack.attributeModels, nullptr};
    PVA::Core::Controllers::EditorControlsController controls{grid, propertyController, stack.networkModels, nullptr, &stack.controlFacades};
    // Eight collaborators are given here. The open-on-PC test builds a converter of its own with
    // the value check as the ninth.
    NetworkLayoutConverter converter{{layouts, stack.widgetController, controls, stack.propertyModels, stack.attributeModels,
                                      attributeParser, catalogue, gateways}};
    LegacyLayoutDecoder decoder{converter};
    // The way back: the edited widget as the record a save sends.
    pva_test::SaveEncoderStack saving{catalogue};
    // Refers into `saving`, which therefore has to be declared before it.
    PVA::Core::Controllers::LegacyLayoutEncoder& encoder = saving.encoder;
};

TEST_F(LegacyLayoutDecoderTest, StubSampleLayoutBecomesModelsWithItsGateways)
{
    // Most tests below use this record too, with the same uids: widget 5a11e001, main panel
    // c0000000, button c0000001, label c0000002.
    const auto info = ReadLayout("apps/pvw-stub/data/on_connect/10_layout.json");
    const auto layout = decoder.Decode(&info);

    EXPECT_EQ(layout->Uid(), "stub-layout");
    ASSERT_EQ(layout->Children().size(), 1u);
    const auto& widget = *layout->Children()[0];
    EXPECT_EQ(widget.Uid(), "5a11e001");
    EXPECT_EQ(widget.Name(), "Sample");
    EXPECT_TRUE(widget.IsEditable());
    EXPECT_EQ(widget.WidgetMetadataUid(), "a5a11e01");
    EXPECT_EQ(widget.PinnedLayoutUid()->Value(), "stub-layout");
    EXPECT_FALSE(widget.Properties().empty());

    ASSERT_EQ(widget.Children().size(), 1u);
    const auto& panel = *widget.Children()[0];
    EXPECT_EQ(panel.GetControlType(), ControlType::MainPanel);
    EXPECT_EQ(panel.Uid(), "c0000000");
    ASSERT_EQ(panel.Children().size(), 3u);  // the button, the label and the list panel
    const auto& button = *panel.Children()[0];
    const auto& label = *panel.Children()[1];
    EXPECT_EQ(button.GetControlType(), ControlType::Button);
    EXPECT_EQ(button.Uid(), "c0000001");
    // The link to the catalogue entry matters later as well: a control without it is not kept as a
    // preset.
    ASSERT_NE(button.CreatedFromMacrotype, nullptr);
    EXPECT_EQ(label.GetControlType(), ControlType::Label);
    EXPECT_EQ(label.Uid(), "c0000002");

    // The label's text is fed by the plugin gateway the record names.
    const auto text = label.GetProperty(PropertyType::Text)->GetAttribute(AttributeType::Text);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GatewayUid(), "9a7e0002");
    // The button's action has a gateway of its own. Its attribute is taken by index, so the list
    // is checked for being empty first.
    const auto tap = button.GetProperty(PropertyType::Action);
    ASSERT_NE(tap, nullptr);
    ASSERT_FALSE(tap->GetAttributes().empty());
    EXPECT_EQ(tap->GetAttributes()[0]->GatewayUid(), "9a7e0001");
}

TEST_F(LegacyLayoutDecoderTest, EveryControlKindIsBuiltNodeByNode)
{
    const auto info = ReadLayout("tests/fixtures/layout-json/decoder-kinds.json");
    const auto layout = decoder.Decode(&info);

    // The metadata entry that is not JSON gives no widget.
    ASSERT_EQ(layout->Children().size(), 1u);
    const auto& widget = *layout->Children()[0];
    EXPECT_EQ(widget.Uid(), "d00000aa");
    EXPECT_FLOAT_EQ(widget.SortingOrder(), 2.0f);

    // One expected control. Position and size count in cells, and the position starts at the
    // parent's corner: d0000004 is at {0, 0} although its panel stands at {5, 0}.
    struct Node {
        std::string uid;
        ControlType type;
        std::string parent;
        engine::Vector2 position;
        GSize outer;
    };
    const std::vector<Node> nodes{
        {"d0000001", ControlType::Button, "d0000000", {0, 0}, {2, 2}},   {"d0000002", ControlType::Label, "d0000000", {2, 0}, {3, 1}},
        {"d0000003", ControlType::Panel, "d0000000", {5, 0}, {4, 4}},    {"d0000004", ControlType::Button, "d0000003", {0, 0}, {2, 1}},
        {"d0000005", ControlType::Label, "d0000003", {0, 1}, {2, 1}},    {"d0000006", ControlType::Slider, "d0000000", {9, 0}, {6, 1}},
        {"d0000007", ControlType::Checkbox, "d0000000", {9, 2}, {3, 1}}, {"d0000008", ControlType::Label, "d0000007", {1, 0}, {2, 1}},
        {"d0000009", ControlType::Panel, "d0000007", {0, 0}, {1, 1}},    {"d000000a", ControlType::Panel, "d0000007", {0, 0}, {1, 1}},
    };
    // The ten controls listed and the main panel d0000000 make 11. A control too many shows up
    // here, a missing one in Find below.
    EXPECT_EQ(widget.GetAllControls().size(), nodes.size() + 1);
    for (const auto& node : nodes) {
        // Names the control in each failure message, as the checks of the loop look alike for the
        // whole table.
        SCOPED_TRACE(node.uid);
        const auto control = Find(widget, node.uid);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->GetControlType(), node.type);
        // Has to stop the test, since the next line reads the uid through this pointer.
        ASSERT_NE(control->ParentControl(), nullptr);
        EXPECT_EQ(control->ParentControl()->Uid(), node.parent);
        EXPECT_EQ(control->Position().Value(), node.position);
        EXPECT_EQ(control->OuterSize().Value(), node.outer);
        EXPECT_NE(control->CreatedFromMacrotype, nullptr);
        EXPECT_FALSE(control->Properties().empty()) << "properties from the catalogue";
    }

    // Attribute values: the record's own text stays, a missing one takes the catalogue default.
    EXPECT_EQ(TextOf(*Find(widget, "d0000001")), "Play");
    EXPECT_EQ(TextOf(*Find(widget, "d0000002")), "Hello");
    EXPECT_EQ(TextOf(*Find(widget, "d0000005")), "Label");

    // Filters: mode None gives a new filter left unset; a set one links the targets that exist.
    EXPECT_NE(Find(widget, "d0000002")->Filter(), Find(widget, "d0000001")->Filter());
    // Mode None still gives a filter object, not null, and controls do not share one: the label's
    // differs from the button's.
    const auto unset = Find(widget, "d0000002")->Filter();
    ASSERT_NE(unset, nullptr);
    EXPECT_EQ(unset->Mode, PVA::Network::ControlFilterMode::None);
    const auto set = Find(widget, "d0000006")->Filter();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->Mode, PVA::Network::ControlFilterMode::FilterControl);
    EXPECT_EQ(set->FilterType, ControlFilterType::ContentType);
    // Compares pointers: the uid in the record has become a link to the panel model of this same
    // widget.
    EXPECT_EQ(set->TargetPanel(), Find(widget, "d0000003"));
    // A target that cannot be found leaves this link null, while the filter keeps its mode, its
    // type and its other target.
    EXPECT_EQ(set->TargetControl(), nullptr);

    // The compound's children take their slots of the catalogue by position among their type:
    // the label its override, the first panel (not the second) the black background.
    const auto checkbox = Find(widget, "d0000007");
    EXPECT_TRUE(checkbox->IsCompound);
    EXPECT_TRUE(checkbox->IgnoreChildProperties);
    // The plain label d0000005 above got the default "Label"; as the first label of the checkbox,
    // this one gets "Checkbox" from the compound's entry.
    EXPECT_EQ(TextOf(*Find(widget, "d0000008")), "Checkbox");
    const auto background = [&](const std::string& uid) {
        const auto property = Find(widget, uid)->GetProperty(PropertyType::Background);
        const auto color = property ? property->GetAttribute(AttributeType::Color) : nullptr;
        return color ? color->GetValue()->Value.ToString() : std::string("<none>");
    };
    EXPECT_EQ(background("d0000009"), "RGBA(0.000, 0.000, 0.000, 1.000)");
    EXPECT_EQ(background("d000000a"), background("d0000003")) << "the catalogue default";
    // Both panels are children of the same checkbox, so the override belongs to one slot and not
    // to every panel in the compound.
    EXPECT_NE(background("d000000a"), background("d0000009"));
}

TEST_F(LegacyLayoutDecoderTest, RecordsWithoutUsableWidgetsAreRefusedWithTheReason)
{
    // The inner catch checks the text and throws again. Without the second throw, EXPECT_THROW
    // would see no exception and fail.
    EXPECT_THROW(
        {
            try {
                decoder.Decode(nullptr);
            } catch (const PVA::Network::LayoutDecodeException& error) {
                EXPECT_STREQ(error.what(), "LayoutInfo data is null!");
                throw;
            }
        },
        PVA::Network::LayoutDecodeException);

    // The uid and the name differ on purpose: the message quotes "L9", the uid, and not "Empty".
    const NetworkCore::LayoutInfo empty(0, {}, {}, std::string("L9"), std::string("Empty"), {}, Pavox::Network::Proto::TcpMessage::LayoutApplication);
    try {
        decoder.Decode(&empty);
        // Reached only if Decode returns; without this line a missing exception would pass
        // unnoticed.
        ADD_FAILURE() << "an empty layout decoded";
    } catch (const PVA::Network::LayoutDecodeException& error) {
        EXPECT_STREQ(error.what(), "Layout(\"L9\") contains 0 widgets!");
    }

    // Every widget entry nested too deep: the refusal says so, not that the layout has no widgets.
    Pavox::Network::Proto::TcpMessage message;
    // Starts from a record that decodes well, so the metadata text replaced below is the only
    // difference.
    ASSERT_TRUE(google::protobuf::util::JsonStringToMessage(ReadSource("apps/pvw-stub/data/on_connect/10_layout.json"), &message).ok());
    // The brackets balance, so the text is well-formed JSON, just 600 levels deep. The refusal
    // thus comes from the depth and not from a syntax error.
    message.mutable_layout()->mutable_widgets(0)->mutable_metadata(0)->set_json(std::string(600, '[') + std::string(600, ']'));
    const auto deep = NetworkCore::LayoutInfo::Deserialize(&message.layout());
    ASSERT_TRUE(deep);
    // Deserialize still accepts the record with its widget, because the metadata is a plain string
    // at that stage. It is read as JSON only when the layout is decoded.
    ASSERT_EQ(deep->GetWidgets().size(), 1u);
    try {
        decoder.Decode(&*deep);
        ADD_FAILURE() << "a layout of too deep widgets decoded";
    } catch (const PVA::Network::LayoutDecodeException& error) {
        const std::string what = error.what();
        // rfind with position 0 tests for a prefix: the message has to begin with this text, and
        // the reason follows it.
        EXPECT_EQ(what.rfind("Layout \"stub-layout\" has no widget that reads: ", 0), 0u) << what;
        EXPECT_NE(what.find("deep"), std::string::npos) << what;
        // "0 widgets" is the wording for a layout that is really empty, as in the case of L9
        // above.
        EXPECT_EQ(what.find("0 widgets"), std::string::npos) << what;
    }
}

// The parser with the real decoder: a pushed layout is drawn; a broken one keeps it.
TEST_F(LegacyLayoutDecoderTest, ParserRendersDecodedLayoutAndKeepsItWhenTheNextFails)
{
    PVA::Network::NetworkController controller;
    // Parser and rendering meet in this callback. It is a coroutine without a co_await, so it
    // renders in one go, and it uses neither the record nor the frame budget.
    PVA::Network::LayoutParser parser(decoder, controller,
                                      [this](const NetworkCore::LayoutInfo&, const std::shared_ptr<ILayout>& layout, engine::FrameBudget&) -> engine::Task<> {
                                          stack.renderer.Render(layout, stack.layer);
                                          co_return;
                                      });
    parser.ParseAndRenderLayout(ReadLayout("apps/pvw-stub/data/on_connect/10_layout.json"));
    // Parsing and drawing run as tasks of the scene, so frames have to pass before the layout can
    // be looked at.
    stack.scene.Step(3);
    const auto shown = stack.renderer.ActiveLayout();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Uid(), "stub-layout");
    EXPECT_NE(stack.ViewOf("Button_c0000001"), nullptr);

    parser.ParseAndRenderLayout(NetworkCore::LayoutInfo(0, {}, {}, std::string("L9"), std::string("Empty"), {}, Pavox::Network::Proto::TcpMessage::LayoutApplication));
    // Compares the pointer and not the uid: the very same layout object has to stay active after
    // the refused one.
    EXPECT_EQ(stack.renderer.ActiveLayout(), shown);
}

} // namespace

namespace {

// A decoded widget, encoded again, decodes to the same widget: what a save sends is what the
// desktop pushes back. The widget's gateways are stored as drawing the layout stores them;
// without them every routed attribute looked unlinked and was sent with a new local gateway,
// which the decoder then bound in place of the route.
TEST_F(LegacyLayoutDecoderTest, AnEncodedWidgetDecodesToTheSameWidget)
{
    const auto info = ReadLayout("apps/pvw-stub/data/on_connect/10_layout.json");
    const auto layout = decoder.Decode(&info);
    const auto& widget = *layout->Children()[0];
    // The collection is static, so entries left by an earlier test would otherwise be encoded
    // along with this widget's.
    PVA::Network::GatewayParamItemWrapperCollection::ClearGatewayParams();
    for (const auto& item : info.GetWidgets()[0].GatewayParams()) {
        PVA::Network::GatewayParamItemWrapperCollection::AddGatewayParam("5a11e001", PVA::Network::GatewayParamItemWrapperFactory::Create(item));
    }
    const auto button = Find(widget, "c0000001");
    // Moved before encoding, so that the position read back at the end can only come from the
    // model and not from the record it was decoded from.
    button->Move({2, 1});

    // The two lists hold edited gateways and gateways to delete. Both are empty here, so what the
    // record carries comes from the widget and the stored gateways.
    const auto record = encoder.Encode(widget, {}, {});
    EXPECT_EQ(record.UId().value_or(""), "stub-layout") << "the widget is pinned there";
    ASSERT_EQ(record.GetWidgets().size(), 1u);
    const auto& sent = record.GetWidgets()[0];
    EXPECT_EQ(sent.UId().value_or(""), "5a11e001");
    EXPECT_EQ(sent.Name().value_or(""), "Sample");
    ASSERT_EQ(sent.Metadata().size(), 1u);
    EXPECT_EQ(sent.Metadata()[0].UId().value_or(""), "a5a11e01");
    const auto debug = PVA::Core::Controllers::WidgetInfoExtensions::ToDebugData(&sent);
    // Only the presence of these lines is checked, not their order or what else the text holds.
    for (const char* line : {"UId: 5a11e001\n", "Name: Sample\n", "IsAuthor: False\n", "Metadata:\n", "GatewayParams:\n", "Permissions:\n"}) {
        EXPECT_NE(debug.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(PVA::Core::Controllers::WidgetInfoExtensions::ToDebugData(nullptr), "WidgetInfo is null");
    const auto json = sent.Metadata()[0].JSON().value_or("");
    EXPECT_EQ(json.find('\n'), std::string::npos) << "compact, not indented";
    // The JSON is read back into records and not compared as text, so the test does not depend on
    // the order or the spelling of its fields.
    const auto model = PVA::Network::SmallJsonConverter::DeserializeWidgetModel(json);
    ASSERT_EQ(model.Children.size(), 1u);
    EXPECT_EQ(model.Children[0].ControlUid, "c0000000");
    // The list of children is optional on a control's record, unlike on the widget's, so it has to
    // be checked before it is read.
    ASSERT_TRUE(model.Children[0].Children);
    ASSERT_EQ(model.Children[0].Children->size(), 3u) << "the button, the label and the list panel";
    EXPECT_EQ((*model.Children[0].Children)[0].ControlUid, "c0000001");
    EXPECT_EQ((*model.Children[0].Children)[1].ControlType, ControlType::Label);
    EXPECT_EQ((*model.Children[0].Children)[2].ControlUid, "c0000003");

    // The record goes through the decoder as the desktop would push it back.
    NetworkCore::LayoutInfo back(record.UIVersionPVA(), record.PassportUId(), record.PassportHash(), record.UId(), record.Name(),
                                 record.Description(), record.LayoutType());
    // The container takes its header from the encoded record and gets just the one widget. The
    // decoder therefore sees what was written and nothing of the first layout.
    back.AddWidget(sent);
    const auto again = decoder.Decode(&back);
    // A reference into `again`, which has to stay alive for the checks that follow.
    const auto& redecoded = *again->Children()[0];
    EXPECT_EQ(redecoded.Uid(), "5a11e001");
    const auto buttonBack = Find(redecoded, "c0000001");
    ASSERT_NE(buttonBack, nullptr);
    EXPECT_EQ(buttonBack->GetControlType(), ControlType::Button);
    EXPECT_EQ(buttonBack->Position().Value(), (engine::Vector2{2, 1})) << "the moved control keeps its new cell";
    EXPECT_EQ(Find(redecoded, "c0000002")->GetControlType(), ControlType::Label);
    for (const auto& item : sent.GatewayParams()) {
        // Only this pair of control and parameter is ruled out; the record may carry local
        // gateways for other attributes.
        EXPECT_FALSE(item.ControlUId() == "c0000002" && item.IParamName() == "Text.Text") << "the label's text is routed: no local gateway";
    }
    // The fixture's Reset does not touch this collection, so it is emptied here for the tests that
    // follow.
    PVA::Network::GatewayParamItemWrapperCollection::ClearGatewayParams();
}

// A widget made on the device has no desktop record yet: one empty, editable metadata entry.
TEST_F(LegacyLayoutDecoderTest, ANewWidgetIsSentWithAnEmptyEditableMetadataEntry)
{
    const auto info = ReadLayout("apps/pvw-stub/data/on_connect/10_layout.json");
    const auto layout = decoder.Decode(&info);
    const auto widget = layout->Children()[0];
    // Without its desktop data and its pinned layout, the decoded widget looks to the encoder like
    // one made on the device.
    widget->SetLegacyData(nullptr);
    widget->PinnedLayoutUid()->SetValue("");
    const auto record = encoder.Encode(*widget, {}, {});
    // With an empty pin, the record takes the uid of the layout the widget is in. In the test
    // above, the pin decided.
    EXPECT_EQ(record.UId().value_or(""), layout->Uid());
    const auto& sent = record.GetWidgets().at(0);
    EXPECT_EQ(sent.Version().value_or("<none>"), "");
    EXPECT_EQ(sent.VersionUpdated().value_or("<none>"), "");
    ASSERT_EQ(sent.Metadata().size(), 1u);
    const auto& metadata = sent.Metadata()[0];
    EXPECT_TRUE(metadata.IsEditable());
    EXPECT_EQ(metadata.UId().value_or("<none>"), "");
    EXPECT_EQ(metadata.Hash().value_or("<none>"), "");
    EXPECT_TRUE(record.GetAssets().empty());
    // The asset name, unlike the version, has to be absent and not merely empty when the widget
    // has no image.
    EXPECT_FALSE(sent.AssetName().has_value());
}

} // namespace

namespace {

// Builds a changed gateway for the action of the sample's button. The value goes in as both the
// input and the output parameter; nullopt leaves both unset.
std::shared_ptr<PVA::Network::GatewayParamItemWrapper> ButtonAction(const std::string& uid, const std::optional<std::string>& value)
{
    NetworkCore::GatewayParamItem::Values values;
    values.GatewayUId = uid;
    values.GatewayServiceOutCode = "PLG";
    values.WidgetUId = "5a11e001";
    values.ControlUId = "c0000001";
    values.IParamValue = value;
    values.OParamValue = value;
    auto gateway = std::make_shared<PVA::Network::GatewayParamItemWrapper>(NetworkCore::GatewayParamItem(values));
    // The kind of attribute is kept on the wrapper and is not among the item's values, so it has
    // to be set separately. The rule about missing values is tested for Action.
    gateway->AttributeType = AttributeType::Action;
    gateway->SetDirty(true);
    return gateway;
}

// A Button's action gateway without a value is not sent; with one it is, once.
TEST_F(LegacyLayoutDecoderTest, AButtonActionWithoutAValueIsNotSent)
{
    const auto info = ReadLayout("apps/pvw-stub/data/on_connect/10_layout.json");
    const auto layout = decoder.Decode(&info);
    const auto with = ButtonAction("g-with", std::string("lights-on"));
    // The gateway with a value is passed twice, to show that a repeated entry is still sent once.
    const auto record = encoder.Encode(*layout->Children()[0], {ButtonAction("g-without", std::nullopt), with, with}, {});
    std::vector<std::string> sent;
    for (const auto& gateway : record.GetWidgets().at(0).GatewayParams()) {
        const auto uid = gateway.GatewayUId().value_or("");
        // The record may also carry the sample's own gateways; the prefix "g-" picks out the ones
        // made here.
        if (uid.rfind("g-", 0) == 0) {
            sent.push_back(uid);
        }
    }
    EXPECT_EQ(sent, std::vector<std::string>{"g-with"});
}

// Deletions go out only for gateways the desktop holds: one with a temporary uid or none was never
// stored there.
TEST_F(LegacyLayoutDecoderTest, OnlyGatewaysTheDesktopHoldsAreSentForDeletion)
{
    const auto info = ReadLayout("apps/pvw-stub/data/on_connect/10_layout.json");
    const auto layout = decoder.Decode(&info);
    const auto deletion = [](const std::string& uid) {
        // The gateway has no value, and yet its deletion is sent below: the rule that holds back a
        // button's action without a value does not apply to deletions.
        return PVA::Network::GatewayParamItemWrapperDistributor::CreateGatewayForDeletion(*ButtonAction(uid, std::nullopt));
    };
    const auto record = encoder.Encode(*layout->Children()[0], {}, {deletion("g-stored"), deletion("tmp-4711"), deletion("")});
    std::vector<std::string> sent;
    for (const auto& gateway : record.GetWidgets().at(0).GatewayParams()) {
        sent.push_back(gateway.GatewayUId().value_or(""));
    }
    // Counted and not compared as a whole list, because the record may hold other gateways of the
    // widget.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "g-stored"), 1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "tmp-4711"), 0) << "the desktop never had it";
}

} // namespace

TEST_F(LegacyLayoutDecoderTest, AWrittenControlCarriesItsFilterWithTheUidsOfItsTargets)
{
    const auto info = ReadLayout("tests/fixtures/layout-json/decoder-kinds.json");
    const auto layout = decoder.Decode(&info);
    const auto& widget = *layout->Children()[0];
    // Conversion needs a list for gateways; this test looks only at the control records.
    PVA::Network::ILegacyLayoutEncoder::GatewayList local;
    const auto model = encoder.ConvertWidgetToNetwork_Gateways(widget, local);

    // The map holds plain pointers into `model`, which must neither change nor go away while they
    // are used.
    std::map<std::string, const PVA::Network::NetworkEntityModel*> written;
    // Calls itself for the children, which is why it is a named std::function: a lambda declared
    // with auto could not use its own name.
    const std::function<void(const PVA::Network::NetworkEntityModel&)> visit = [&](const PVA::Network::NetworkEntityModel& record) {
        written[record.ControlUid] = &record;
        if (record.Children) {
            for (const auto& child : *record.Children) {
                visit(child);
            }
        }
    };
    for (const auto& top : model.Children) {
        visit(top);
    }
    // Checked first because operator[] on the map would add a null pointer for a missing uid, and
    // the lines below read through it.
    ASSERT_TRUE(written.count("d0000006") && written.count("d0000002") && written.count("d0000008"));
    const auto& set = written["d0000006"]->Parameters;
    ASSERT_TRUE(set.has_value());
    EXPECT_EQ(set->Mode, PVA::Network::ControlFilterMode::FilterControl);
    EXPECT_EQ(set->Type, ControlFilterType::ContentType);
    EXPECT_EQ(set->TargetPanel, std::optional<std::string>("d0000003"));
    EXPECT_EQ(set->TargetControl, std::nullopt) << "the missing target is written as none";
    // Mode None is written out with the control, so a filter left unset still comes back as a
    // filter object and not as null.
    ASSERT_TRUE(written["d0000002"]->Parameters.has_value()) << "an unset filter is still the control's";
    EXPECT_EQ(written["d0000002"]->Parameters->Mode, PVA::Network::ControlFilterMode::None);

    // Through the compact JSON and back: the filter links the same targets again.
    NetworkCore::LayoutInfo back(info.UIVersionPVA(), info.PassportUId(), info.PassportHash(), info.UId(), info.Name(), info.Description(),
                                 info.LayoutType());
    // Used only for its header fields: the widget built from it has no metadata and no gateways
    // until the new JSON is added, so the old text cannot reach the decoder.
    NetworkCore::WidgetInfo sent = info.GetWidgets()[0];
    NetworkCore::WidgetInfo again(sent.UIVersionPVA(), sent.UId(), sent.Name(), sent.Version(), sent.Description(), sent.AssetName(),
                                  sent.AssetHash(), sent.SortingOrder(), sent.PinnedLayoutUId(), sent.Permissions(), sent.VersionUpdated());
    again.AddMetadata(NetworkCore::WidgetMetadataInfo("m", "m", true, "h", PVA::Network::SmallJsonConverter::ConvertToSmallJson(model), ""));
    back.AddWidget(again);
    const auto redecoded = decoder.Decode(&back);
    const auto filter = Find(*redecoded->Children()[0], "d0000006")->Filter();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->Mode, PVA::Network::ControlFilterMode::FilterControl);
    // The panel is looked up in the newly decoded widget, so the filter must point into the new
    // models and not at those of the first decoding.
    EXPECT_EQ(filter->TargetPanel(), Find(*redecoded->Children()[0], "d0000003"));
}

TEST_F(LegacyLayoutDecoderTest, AScrollGridIsWrittenWithItsInnerSizeAsWithoutScrolling)
{
    const auto info = ReadLayout("tests/fixtures/layout-json/decoder-kinds.json");
    const auto layout = decoder.Decode(&info);
    const auto panel = Find(*layout->Children()[0], "d0000003");
    // The inner grid gets 12 rows while the outer size stays 4 x 4, so there are 8 rows to scroll
    // to.
    panel->ResizeInner({4, 12});
    panel->IsScrollable().SetValue(true);
    // Cells of 10 units in both grids: the panel shows 4 x 4 of its 4 x 12.
    panel->CellSize().SetValue(10);
    // With equal cells in both grids, the visible height is 4 x 10 = 40 units, which holds 40 / 10
    // = 4 of the panel's rows. That is the 4 expected below.
    panel->ParentControl()->CellSize().SetValue(10);
    PVA::Core::StateManager::SetContainer(nullptr);  // landscape, without the app's machines

    // The fixture's own encoder stack was made without a grid controller; here the encoder gets
    // one to work out the unscrolled size.
    pva_test::SaveEncoderStack withGrid{catalogue, &grid};
    PVA::Network::ILegacyLayoutEncoder::GatewayList local;
    const auto model = withGrid.encoder.ConvertWidgetToNetwork_Gateways(*layout->Children()[0], local);
    ASSERT_EQ(model.Children.size(), 1u);
    // A copy of the list, so that the iterator found below stays valid on its own.
    auto children = *model.Children[0].Children;
    const auto written = std::find_if(children.begin(), children.end(), [](const auto& record) { return record.ControlUid == "d0000003"; });
    ASSERT_NE(written, children.end());
    EXPECT_EQ(written->GetGridProps(PVA::Core::States::ApplicationOrientation::L)->InnerSize, (GSize{4, 4})) << "the outer size, as unscrolled";
    // The smaller size is for the record only: writing it must not change the model that is still
    // being edited.
    EXPECT_EQ(panel->InnerSize().Value(), (GSize{4, 12})) << "the panel itself keeps scrolling";
}

namespace {

// The desktop's side of request 39: every container the app sends.
class PresetProtocol final : public NetworkCore::IProtocol {
public:
    int SendControlPreset(const NetworkCore::LayoutInfo* layout) override
    {
        // Keeps a copy, so the tests can look at the container after the sender is done with it.
        sent.push_back(*layout);
        return 0;
    }
    std::vector<NetworkCore::LayoutInfo> sent;
};

// Presets made from the decoded sample widget and sent through a recording protocol.
class PresetsCodecTest : public LegacyLayoutDecoderTest {
protected:
    // The members are ready when this body runs: the base fixture has parsed the catalogue, and
    // `layout` has been decoded from `info`. What is left is the protocol, the stored gateways and
    // the subscription.
    PresetsCodecTest()
    {
        network.SetProtocol(&protocol);
        PVA::Network::GatewayParamItemWrapperCollection::ClearGatewayParams();
        for (const auto& item : info.GetWidgets()[0].GatewayParams()) {
            PVA::Network::GatewayParamItemWrapperCollection::AddGatewayParam("5a11e001", PVA::Network::GatewayParamItemWrapperFactory::Create(item));
        }
        deleted = PVA::Core::Signals::NetworkEvent::SubscribeToken([this](const auto& signal) {
            // The type is tested before the data is read, so signals of other kinds are passed
            // over. Get gives a pointer, which is checked as well.
            if (const auto* uid = signal.Type == PVA::Core::Signals::NetworkEventSignalType::DeletePreset ? signal.Data.template Get<std::string>() : nullptr) {
                deletedUids.push_back(*uid);
            }
        });
    }
    // The base fixture resets the macrotype data only, so the gateways stored by the constructor
    // are cleared here.
    ~PresetsCodecTest() override { PVA::Network::GatewayParamItemWrapperCollection::ClearGatewayParams(); }

    // For use after exactly one container was sent. The check only marks a failure and does not
    // stop, and back() needs at least one element.
    const NetworkCore::WidgetInfo& SentWidget() const
    {
        EXPECT_EQ(protocol.sent.size(), 1u);
        return protocol.sent.back().GetWidgets().at(0);
    }
    // Reads the JSON anew on each call and returns the record by value, so a caller that keeps
    // pointers into it has to keep the result too.
    PVA::Network::NetworkEntityModel SentControl() const
    {
        return PVA::Network::SmallJsonConverter::DeserializeEntityModel(SentWidget().Metadata().at(0).JSON().value_or(""));
    }

    // Has to stand before `layout`, whose initialiser decodes it.
    NetworkCore::LayoutInfo info = ReadLayout("apps/pvw-stub/data/on_connect/10_layout.json");
    std::shared_ptr<ILayout> layout = decoder.Decode(&info);
    PVA::Network::NetworkController network;
    PresetProtocol protocol;
    PVA::Core::Controllers::PresetsEncoder presetEncoder{&saving.values};
    PVA::Core::Controllers::PresetsDecoder presetDecoder{catalogue, distributor};
    PVA::Core::Controllers::PresetSaver presets{{network, encoder, presetEncoder, presetDecoder, saving.validator, nullptr}};
    std::vector<std::string> deletedUids;
    // Declared after `deletedUids` and so destroyed before it, as the handler writes into that
    // list.
    engine::Subscription deleted;
};

// The main panel with its button, label and list: every control gets a new uid, and the label's
// external gateway goes with the preset once, retargeted to the label's new uid.
TEST_F(PresetsCodecTest, ANewPresetCarriesNewUidsAndItsControlsGatewaysRetargeted)
{
    auto& widget = *layout->Children()[0];
    // Fetched before the preset is made, as the original to compare with. at(0) throws if the
    // label has no stored gateway, so the test cannot go on without one.
    const auto external = PVA::Network::GatewayParamItemWrapperDistributor::GetGatewayParams("5a11e001", "c0000002").at(0);

    presets.CreatePreset(Find(widget, "c0000000"));

    ASSERT_EQ(protocol.sent.size(), 1u);
    const auto& container = protocol.sent[0];
    // The passport and layout uids are fixed ones for presets, not those of the layout the control
    // comes from, "stub-layout".
    EXPECT_EQ(container.PassportUId().value_or(""), "PRESETPT");
    EXPECT_EQ(container.PassportHash().value_or(""), "YYWWSSKOJOWELHBKFEI2872914936");
    EXPECT_EQ(container.UId().value_or(""), "PRESETLT");
    EXPECT_EQ(container.LayoutType(), Pavox::Network::Proto::TcpMessage::LayoutPreset);
    const auto& sent = SentWidget();
    const auto widgetUid = sent.UId().value_or("");
    const auto metadataUid = sent.Metadata().at(0).UId().value_or("");
    // The widget and its metadata each get a temporary uid of their own, recognised by the prefix
    // "tmp".
    EXPECT_EQ(widgetUid.rfind("tmp", 0), 0u) << widgetUid;
    EXPECT_EQ(metadataUid.rfind("tmp", 0), 0u) << metadataUid;
    EXPECT_NE(widgetUid, metadataUid);
    EXPECT_EQ(sent.Description().value_or(""), "Preset");

    const auto control = SentControl();
    // The top control is put in by hand and its descendants are added below. The pointers lead
    // into `control`, which has to outlive them.
    std::vector<const PVA::Network::NetworkEntityModel*> nodes{&control};
    for (const auto* child : control.GetAllChildren()) {
        nodes.push_back(child);
    }
    ASSERT_GE(nodes.size(), 4u) << "the panel, the button, the label and the list";
    std::string newLabelUid;
    for (const auto* node : nodes) {
        // Looks for the new uid in the widget the preset was made from. Finding it there would
        // mean that a control was copied with its old uid.
        EXPECT_EQ(widget.FindChildByUID(node->ControlUid), nullptr) << node->ControlUid << " is a new uid";
        if (node->ControlType == ControlType::Label && newLabelUid.empty()) {
            newLabelUid = node->ControlUid;
        }
    }
    // The output parameter's uid serves to recognise the gateway, because its own uid and its
    // control's uid are both replaced in the copy.
    const auto copies = std::count_if(sent.GatewayParams().begin(), sent.GatewayParams().end(), [&](const NetworkCore::GatewayParamItem& item) {
        return item.OParamUId() == external->GatewayItem().OParamUId();
    });
    EXPECT_EQ(copies, 1);
    for (const auto& item : sent.GatewayParams()) {
        EXPECT_EQ(item.WidgetUId().value_or(""), widgetUid);
        if (item.OParamUId() == external->GatewayItem().OParamUId()) {
            EXPECT_EQ(item.ControlUId().value_or(""), newLabelUid);
            EXPECT_NE(item.GatewayUId(), external->GatewayItem().GatewayUId()) << "a copy, not the widget's own gateway";
        }
    }
    EXPECT_NE(widget.FindChildByUID("c0000002"), nullptr) << "the widget's own controls keep their uids";
}

// Update and delete name the stored preset: its uids, and its sorting order cut to a whole number.
TEST_F(PresetsCodecTest, UpdateAndDeleteKeepTheStoredIdentity)
{
    // The record as the desktop stores it. Its sorting order of 3.7 and its metadata text "{}"
    // differ from what is sent, which shows where each value comes from.
    NetworkCore::WidgetInfo stored(3, std::string("preset7"), std::string("Button"), std::string("2"), std::string("Preset"), std::string(),
        std::string(), 3.7f, std::string(), {"fa17f986"}, std::string());
    stored.AddMetadata(NetworkCore::WidgetMetadataInfo(std::string("preset7m"), std::string("Play"), true, std::string("h"), std::string("{}"), std::string()));
    stored.AddGatewayParam(info.GetWidgets()[0].GatewayParams()[0]);
    const NetworkCore::PresetInfo preset(std::string("preset7"), std::string(), std::string(), std::string("{\"ControlType\":\"Button\"}"),
        std::string(), 3, std::nullopt);
    const PVA::Core::Controllers::PresetsEncoder::GatewayList gateways{PVA::Network::GatewayParamItemWrapperFactory::Create(stored.GatewayParams()[0])};

    // What is expected for each action: the metadata's JSON and the number of gateways.
    struct Case {
        PVA::Core::Controllers::PresetEncodeAction action;
        std::string json;
        std::size_t gateways;
    };
    // An update sends the JSON of the preset, not the "{}" of the stored metadata, and its
    // gateway. A deletion keeps the identity but sends an empty JSON and no gateways.
    for (const Case& c : {Case{PVA::Core::Controllers::PresetEncodeAction::Update, "{\"ControlType\":\"Button\"}", 1},
                          Case{PVA::Core::Controllers::PresetEncodeAction::Delete, "", 0}}) {
        SCOPED_TRACE(static_cast<int>(c.action));
        // No control is passed: for these two actions the preset and its stored record are enough.
        const auto container = presetEncoder.Encode(nullptr, {}, {}, &preset, &stored, gateways, c.action);
        const auto& sent = container.GetWidgets().at(0);
        EXPECT_EQ(sent.UId().value_or(""), "preset7");
        EXPECT_EQ(sent.Metadata().at(0).UId().value_or(""), "preset7m");
        // 3.7 becomes 3; rounding would have given 4.
        EXPECT_FLOAT_EQ(sent.SortingOrder(), 3.0f);
        EXPECT_EQ(sent.Permissions(), std::vector<std::string>{"fa17f986"});
        EXPECT_EQ(sent.Metadata().at(0).JSON().value_or("<none>"), c.json);
        EXPECT_EQ(sent.GatewayParams().size(), c.gateways);
    }
    // An update without the preset is refused, just as a deletion without the stored record is
    // below.
    EXPECT_THROW(presetEncoder.Encode(nullptr, {}, {}, nullptr, &stored, {}, PVA::Core::Controllers::PresetEncodeAction::Update),
        PVA::Network::LayoutEncodeException);
    EXPECT_THROW(presetEncoder.Encode(nullptr, {}, {}, &preset, nullptr, {}, PVA::Core::Controllers::PresetEncodeAction::Delete),
        PVA::Network::LayoutEncodeException)
        << "a deletion without the stored record would name no preset";
}

// Deleting a preset control sends its record and tells the preset store; a control made without
// a catalogue version is not kept as a preset.
TEST_F(PresetsCodecTest, DeletingSendsAndAnnouncesAndAnUnversionedControlIsNotKept)
{
    const auto& widget = *layout->Children()[0];
    const auto button = Find(widget, "c0000001");
    // The uid and the record set here make an ordinary button look like one that came from a
    // stored preset.
    button->PresetUid = "preset7";
    button->PresetLegacyWidgetData = std::make_shared<NetworkCore::WidgetInfo>(info.GetWidgets()[0]);
    presets.DeletePreset(std::static_pointer_cast<IEntityModel>(button));
    ASSERT_EQ(protocol.sent.size(), 1u);
    // The uid sent comes from the attached record, which is a copy of the sample's widget, while
    // the uid announced below is the button's PresetUid.
    EXPECT_EQ(SentWidget().UId().value_or(""), "5a11e001");
    EXPECT_EQ(SentWidget().Metadata().at(0).JSON().value_or("<none>"), "");
    EXPECT_TRUE(SentWidget().GatewayParams().empty());
    EXPECT_EQ(deletedUids, std::vector<std::string>{"preset7"});

    // Emptied so that the last check sees only what CreatePreset sends.
    protocol.sent.clear();
    // Takes away the link to the catalogue, the only change to the button before it is offered as
    // a preset.
    button->CreatedFromMacrotype.reset();
    presets.CreatePreset(button);
    EXPECT_TRUE(protocol.sent.empty());
}

// The archive exchange's side: one archive for any widget or preset.
class OneArchive final : public PVA::Core::Controllers::IAssetArchiveSource {
public:
    // Returns a copy of the current `asset` and is never empty, so a test changes the answer by
    // changing that member between two calls.
    std::optional<AssetInfo> GetAsset(const IWidget&) override { return asset; }
    std::optional<AssetInfo> GetAsset(const ControlModel&, PVA::Core::Controllers::PresetEncodeAction) override { return asset; }
    // Does nothing, as the tests with this class only send archives and load none.
    void TryLoadAsset(const NetworkCore::WidgetInfo&, const AssetInfo&) override {}
    AssetInfo asset;
};

// A widget's or preset's image archive goes into the record's assets and is named by its widget:
// by hash, or by name when it has none (the record then refuses it).
TEST_F(PresetsCodecTest, ImageArchivesGoWithTheirWidgetAndPreset)
{
    OneArchive archives;
    archives.asset.set_name("a5a11e01.zip");
    archives.asset.set_content("zip");
    auto& widget = *layout->Children()[0];
    // With the hash "4a5b" the record holds one asset, and the widget names it by hash with an
    // empty name. With no hash there is no asset, and the widget names the file "a5a11e01.zip".
    for (const std::string hash : {"4a5b", ""}) {
        SCOPED_TRACE(hash);
        archives.asset.set_hash(hash);
        const auto record = encoder.Encode(widget, {}, {});
        EXPECT_EQ(record.GetAssets().size(), hash.empty() ? 0u : 1u);
        EXPECT_EQ(record.GetWidgets().at(0).AssetHash().value_or("<none>"), hash);
        EXPECT_EQ(record.GetWidgets().at(0).AssetName().value_or("<none>"), hash.empty() ? "a5a11e01.zip" : "");
    }
    // The loop ended with an empty hash, with which no asset goes into the record, so it is set
    // again for the preset.
    archives.asset.set_hash("4a5b");
    presets.CreatePreset(Find(widget, "c0000001"));
    ASSERT_EQ(protocol.sent.size(), 1u);
    ASSERT_EQ(protocol.sent[0].GetAssets().size(), 1u);
    EXPECT_EQ(protocol.sent[0].GetAssets()[0].hash(), "4a5b");
    // The asset and the widget's reference to it have to carry the same hash, as that is what ties
    // the two together.
    EXPECT_EQ(SentWidget().AssetHash().value_or(""), "4a5b");
}

TEST_F(PresetsCodecTest, PresetsAreReadOnlyWhileAWidgetIsEdited)
{
    // The record does hold a widget, so the empty result comes from the state of the editor and
    // not from empty input.
    EXPECT_TRUE(presetDecoder.Decode(info.GetWidgets(), info).empty()) << "no widget is being edited";
}

} // namespace

namespace {

// The button of the sample runs the built-in application plugin with the value given: what the
// open-on-PC check refuses is neither bound to the button nor sent with a save.
TEST_F(LegacyLayoutDecoderTest, ArrivingOpenOnPcValuesAreCheckedBeforeUse)
{
    PVA::Installers::PluginSettingsInstallerSettings settings;
    // The same uid is written into the gateway below, which is what makes it a gateway of the
    // application plugin.
    settings.ApplicationOpenPluginParamUid = "0a990001";
    PVA::Network::NetworkPluginCatalogService plugins{&settings, nullptr, [] { return nullptr; }};
    const PVA::Network::OpenOnPcValueCheck check(plugins);
    // The fixture's converter has no value check, so this test builds a decoder and an encoder
    // that share one.
    NetworkLayoutConverter checking{{layouts, stack.widgetController, controls, stack.propertyModels, stack.attributeModels,
                                     attributeParser, catalogue, gateways, &check}};
    LegacyLayoutDecoder checkingDecoder{checking};
    PVA::Core::Controllers::LegacyLayoutEncoder checkingEncoder(
        {catalogue, saving.localGateways, saving.validator, saving.fixer, {}, nullptr, nullptr, &check});

    // One value the check accepts and one it refuses; the rest of the record is the same in both
    // rounds.
    for (const auto& [value, bound] : std::vector<std::pair<std::string, bool>>{{"notepad.exe", true}, {"app2.exe", false}}) {
        SCOPED_TRACE(value);
        Pavox::Network::Proto::TcpMessage message;
        ASSERT_TRUE(google::protobuf::util::JsonStringToMessage(ReadSource("apps/pvw-stub/data/on_connect/10_layout.json"), &message).ok());
        auto* tap = message.mutable_layout()->mutable_widgets(0)->mutable_gatewayparams(0);
        tap->set_iparamuid("0a990001");
        tap->set_oparamvalue(value);
        const auto info = NetworkCore::LayoutInfo::Deserialize(&message.layout());
        ASSERT_TRUE(info);
        const auto layout = checkingDecoder.Decode(&*info);
        const auto button = Find(*layout->Children()[0], "c0000001");
        const auto action = button->GetProperty(PropertyType::Action)->GetAttributes().at(0);
        // A refused value leaves the action attribute in place, with an empty gateway uid.
        EXPECT_EQ(action->GatewayUid(), bound ? "9a7e0001" : "");

        // Made from the record and not from the decoded button, so the encoder is offered the
        // value even when the decoder refused it. The encoder therefore has to apply the check
        // itself.
        auto edited = PVA::Network::GatewayParamItemWrapperFactory::Create(info->GetWidgets()[0].GatewayParams()[0]);
        // The temporary uid makes it look like a gateway created on the device and not yet stored
        // on the desktop.
        edited->GatewayItem().SetGatewayUId(std::string("tmp9a7e0001"));
        const auto record = checkingEncoder.Encode(*layout->Children()[0], {edited}, {});
        const auto& sent = record.GetWidgets().at(0).GatewayParams();
        // Searches by value through the gateways sent for the widget, so a refused value must not
        // slip out under another uid either.
        const bool sentOn = std::any_of(sent.begin(), sent.end(), [&](const auto& item) { return item.OParamValue() == value; });
        EXPECT_EQ(sentOn, bound);
    }
}

} // namespace
