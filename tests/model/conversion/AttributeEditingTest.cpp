#include "MacrotypeFixture.h"

#include "editor/commands/EditorCommandFactory.h"
#include "editor/commands/RemovePluginParamGateway.h"
#include "editor/commands/RemovePluginParamsGateway.h"
#include "editor/commands/SetAttributeValueCommand.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/services/TextLookupService.h"
#include "model/services/AttributeHelper.h"
#include "presentation/images/AssetDataFileManager.h"
#include "presentation/images/AssetFileData.h"
#include "toolkit/ControlPropertyUiSettings.h"

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using namespace MacrotypeTest;
using PVA::Core::Services::AttributeHelper;
using PVA::Core::Signals::ExecuteCommandEvent;

// What the editor is asked to execute, in order; nothing is run.
class PublishedCommands {
public:
    PublishedCommands()
        : token_(ExecuteCommandEvent::SubscribeToken([this](const ExecuteCommandEvent::SignalData& data) { all.push_back(data.Command); }))
    {
    }
    template <class T>
    std::shared_ptr<T> As(std::size_t index) const
    {
        return index < all.size() ? std::dynamic_pointer_cast<T>(all[index]) : nullptr;
    }
    std::vector<std::shared_ptr<PVA::Core::Models::ICommand>> all;

private:
    PVA::Core::Commands::EditorCommandFactory commands_;
    engine::Subscription token_;
};

class AttributeEditingTest : public MacrotypeFixture {
protected:
    std::shared_ptr<IAttribute> ButtonAttribute(PropertyType property, AttributeType type, DynamicValue value)
    {
        return WidgetTest::AddAttribute(button, property, type, std::move(value));
    }

    PublishedCommands published;
};

TEST_F(AttributeEditingTest, ChangedAgainstTheMacrotypeDefault)
{
    struct Case {
        const char* name;
        PropertyType property;
        AttributeType type;
        DynamicValue held;
        const char* linkName;  // a plugin link of the attribute, or none
        const char* outCode;
        bool changed;
    };
    const Case cases[] = {
        {"at default", PropertyType::Text, AttributeType::Text, "Press", nullptr, "", false},
        {"differs", PropertyType::Text, AttributeType::Text, "Go", nullptr, "", true},
        {"at default, external link", PropertyType::Text, AttributeType::Text, "Press", "Text.Text", "AHK", true},
        {"at default, local link", PropertyType::Text, AttributeType::Text, "Press", "Text.Text", "DMY", false},
        {"colour compared in network form", PropertyType::Background, AttributeType::Color, engine::Color{1, 0, 0, 1}, nullptr, "", false},
        {"no macrotype entry", PropertyType::Text, AttributeType::Color, "00FF00FF", nullptr, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto attribute = ButtonAttribute(c.property, c.type, c.held);
        if (c.linkName) {
            StoreGateway("g1", "c1", c.linkName, c.outCode);
        }
        EXPECT_EQ(AttributeHelper::IsAttributeChanged(*attribute), c.changed);
        GatewayParamItemWrapperCollection::ClearGatewayParams();
    }
}

TEST_F(AttributeEditingTest, ChangedIsFalseWithoutPropertyOrCatalogue)
{
    WidgetTest::TypedAttribute loose(AttributeType::Text);
    EXPECT_FALSE(AttributeHelper::IsAttributeChanged(loose));

    const auto attribute = ButtonAttribute(PropertyType::Text, AttributeType::Text, "Go");
    PVA::Network::ControlMacrotypeManager::ResetInstance();
    EXPECT_FALSE(AttributeHelper::IsAttributeChanged(*attribute));
}

TEST_F(AttributeEditingTest, ResetRaisesOneUndoableSetToTheDefault)
{
    const auto attribute = ButtonAttribute(PropertyType::Border, AttributeType::Size, GSize{7, 7});
    AttributeHelper::ResetAttributeValue(*widget, attribute);

    ASSERT_EQ(published.all.size(), 1u);
    const auto command = published.As<PVA::Core::Commands::SetAttributeValueCommand>(0);
    ASSERT_NE(command, nullptr);
    command->Do();
    EXPECT_EQ(attribute->GetValue<GSize>(), (GSize{2, 2}));
    command->Undo();
    EXPECT_EQ(attribute->GetValue<GSize>(), (GSize{7, 7}));
}

TEST_F(AttributeEditingTest, ResetWithAnUnreadableDefaultChangesNothing)
{
    engine::LogCapture log;
    const auto attribute = ButtonAttribute(PropertyType::Text, AttributeType::CellSize, "{\"width\":1,\"height\":1}");
    EXPECT_NO_THROW(AttributeHelper::ResetAttributeValue(*widget, attribute));
    EXPECT_TRUE(published.all.empty());
    EXPECT_TRUE(ModelTest::Logged(log, "ResetAttributeValue: unreadable default"));
}

TEST_F(AttributeEditingTest, ResetDropsTheWidgetLinkFirst)
{
    const auto attribute = ButtonAttribute(PropertyType::Text, AttributeType::Text, "Go");
    StoreGateway("g1", "", "Text.Text");
    AttributeHelper::ResetAttributeValue(*widget, attribute);

    ASSERT_EQ(published.all.size(), 2u);
    EXPECT_NE(published.As<PVA::Core::Commands::RemovePluginParamGateway>(0), nullptr);
    EXPECT_NE(published.As<PVA::Core::Commands::SetAttributeValueCommand>(1), nullptr);
}

TEST_F(AttributeEditingTest, RemovingPluginLinksOnlyWhenThereAreSome)
{
    const auto text = ButtonAttribute(PropertyType::Text, AttributeType::Text, "Go");
    const auto tap = ButtonAttribute(PropertyType::Action, AttributeType::Action, std::string());
    // Nothing stored: no command either way.
    AttributeHelper::TryRemovePluginLink(*widget, text);
    AttributeHelper::TryRemovePluginLink(*button, text);
    EXPECT_TRUE(published.all.empty());

    const auto first = StoreGateway("g1", "c1", "Text.Text");
    const auto second = StoreGateway("g2", "c1", "Text.Text");
    StoreGateway("g3", "other", "Text.Text");
    AttributeHelper::TryRemovePluginLink(*button, tap);
    EXPECT_TRUE(published.all.empty());
    AttributeHelper::TryRemovePluginLink(*button, text);
    ASSERT_EQ(published.all.size(), 1u);
    const auto many = published.As<PVA::Core::Commands::RemovePluginParamsGateway>(0);
    ASSERT_NE(many, nullptr);
    EXPECT_EQ(many->Context(), text);

    AttributeHelper::TryRemovePluginLink(*widget, text);
    ASSERT_EQ(published.all.size(), 2u);
    EXPECT_NE(published.As<PVA::Core::Commands::RemovePluginParamGateway>(1), nullptr);
}

TEST_F(AttributeEditingTest, RemovingTheAssetOnlyForAText)
{
    PVA::GUI::AssetDataFileManager assets;
    const std::string hash(32, 'a');
    const auto image = ButtonAttribute(PropertyType::Image, AttributeType::ImageSource, hash);
    const auto empty = ButtonAttribute(PropertyType::Icon, AttributeType::ImageSource, std::string());
    const std::string key = PVA::GUI::AssetDataFileManager::GetControlAssetKey(*button);
    const auto entry = std::make_shared<PVA::GUI::AssetFileData>("", hash, hash, FileExtensionType{}, nullptr);
    assets.GetAssetDataProvider().AddAsset(key, entry);
    const auto before = entry->State();

    AttributeHelper::TryRemoveAsset(*button, *empty);
    EXPECT_EQ(entry->State(), before);
    AttributeHelper::TryRemoveAsset(*button, *image);
    EXPECT_EQ(entry->State(), PVA::GUI::AssetFileDataState::Deleted);
}

TEST(AttributeValidationTest, ArrayLinksThatDoNotFeedTheControlGetNoValue)
{
    struct Case {
        const char* inCode;  // "PVA": the plugin feeds the control
        const char* valueType;
        const char* expected;
    };
    const Case cases[] = {
        {"PVA", "string[]", ""},
        {"PVA", "[int]", ""},
        {"AHK", "string[]", "abc"},
        {"PVA", "string", "abc"},
        {"PVA", "string[", "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.inCode) + " " + c.valueType);
        NetworkCore::GatewayParamItem::Values values;
        values.GatewayServiceInCode = c.inCode;
        values.IParamType = c.valueType;
        values.OParamType = c.valueType;
        const PVA::Network::GatewayParamItemWrapper gateway{NetworkCore::GatewayParamItem(values)};
        EXPECT_EQ(AttributeHelper::ValidateAttributeValue("abc", gateway), c.expected);
    }
}

// The editor's catalogue with an entry for the colour of a background and the Tint option of
// image sources, and the text lookup service.
class UiAttributeNameTest : public AttributeEditingTest {
protected:
    static PVA::GUI::PropertySettings Properties()
    {
        PVA::GUI::PropertySettings settings;
        PVA::GUI::PropertySettingItem density;
        density.Type = PropertyType::CellDensity;
        density.UiText = "Density";
        settings.Properties.push_back(density);
        return settings;
    }
    static PVA::GUI::AttributeSettings Attributes()
    {
        PVA::GUI::AttributeSettings settings;
        PVA::GUI::AttributeSettingItem color;
        color.Type = AttributeType::Color;
        color.UiText = "Fill";
        settings.Attributes.push_back(color);
        PVA::GUI::AttributeSettingItem image;
        image.Type = AttributeType::ImageSource;
        PVA::GUI::AttributeEditOption tint;
        tint.Type = AttributeEditType::Tint;
        tint.UiText = "Tint colour";
        image.EditOptions.Options.push_back(tint);
        settings.Attributes.push_back(image);
        return settings;
    }

    PVA::Localization::TextLookupService lookup;
    std::optional<PVA::GUI::ControlPropertyUiSettings> settings{std::in_place, Properties(), Attributes()};
};

TEST_F(UiAttributeNameTest, FourSourcesInTurn)
{
    const auto color = ButtonAttribute(PropertyType::Background, AttributeType::Color, std::string());
    const auto border = ButtonAttribute(PropertyType::Border, AttributeType::Size, std::string());
    const auto tint = ButtonAttribute(PropertyType::Image, AttributeType::ImageColor, std::string());

    EXPECT_EQ(AttributeHelper::GetUiAttributeName(*color, AttributeEditType::InnerSize), "Density");
    EXPECT_EQ(AttributeHelper::GetUiAttributeName(*color, AttributeEditType::NotDefined), "Fill");
    EXPECT_EQ(AttributeHelper::GetUiAttributeName(*border, AttributeEditType::NotDefined),
              lookup.GetAttributeUiName(PropertyType::Border, AttributeType::Size, ActionType::None));
    EXPECT_EQ(AttributeHelper::GetUiAttributeName(*tint, AttributeEditType::NotDefined), "Tint colour");
}

TEST_F(UiAttributeNameTest, MissingSettings)
{
    const auto tint = ButtonAttribute(PropertyType::Image, AttributeType::ImageColor, std::string());
    settings.emplace(PVA::GUI::PropertySettings{}, PVA::GUI::AttributeSettings{});
    EXPECT_EQ(AttributeHelper::GetUiAttributeName(*tint, AttributeEditType::InnerSize), "Not found");
    EXPECT_EQ(AttributeHelper::GetUiAttributeName(*tint, AttributeEditType::NotDefined), std::nullopt);

    settings.reset();
    EXPECT_EQ(AttributeHelper::GetUiAttributeName(*tint, AttributeEditType::InnerSize), "");
    const auto text = ButtonAttribute(PropertyType::Text, AttributeType::Text, std::string());
    EXPECT_EQ(AttributeHelper::GetUiAttributeName(*text, AttributeEditType::NotDefined),
              lookup.GetAttributeUiName(PropertyType::Text, AttributeType::Text, ActionType::None));
}

} // namespace
