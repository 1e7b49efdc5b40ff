#include "MacrotypeFixture.h"
#include "app/widgets/ModeFixture.h"

#include "engine/media/TextureCodec.h"
#include "foundation/assets/TextureStaticFactory.h"
#include "foundation/text/StringExtend.h"
#include "model/services/LegacyNetworkHelper.h"

#include <string>
#include <string_view>

namespace {

using PVA::Core::Services::LegacyNetworkHelper;
using namespace PVA::Core::Models;

std::string PngBase64(int width, int height)
{
    engine::Texture texture;
    texture.width = width;
    texture.height = height;
    texture.rgba.assign(static_cast<std::size_t>(width * height * 4), 0x7f);
    const auto encoded = engine::TextureCodec::EncodeToPng(texture);
    return PVA::Core::StringExtend::ToBase64(
        std::string_view(reinterpret_cast<const char*>(encoded.bytes.data()), encoded.bytes.size()));
}

TEST(TextureFromBase64Test, AValidPngGivesItsSize)
{
    const auto texture = LegacyNetworkHelper::GetTextureFromBase64String(PngBase64(3, 5));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width, 3);
    EXPECT_EQ(texture->height, 5);
    EXPECT_TRUE(texture->name.ends_with("_GetTextureFromBase64String"));
}

TEST(TextureFromBase64Test, AnythingElseGivesTheSmallTexture)
{
    const std::string notPictures[] = {"", "not base64 at all!", "aGVsbG8gd29ybGQ=", PngBase64(4, 4).substr(0, 40)};
    for (const auto& text : notPictures) {
        SCOPED_TRACE(text);
        std::shared_ptr<engine::Texture> texture;
        EXPECT_NO_THROW(texture = LegacyNetworkHelper::GetTextureFromBase64String(text));
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width, 2);
        EXPECT_EQ(texture->height, 2);
        MerrowinLab::Utils::TextureStaticFactory::ReturnTextureRGBA32(texture);
    }
}

// A rendered layout "L" whose active widget "w1" holds the button "c1", and the real catalogue.
class CreateControlParamTest : public ModeTest::ModeFixture {
protected:
    void SetUp() override
    {
        ModeFixture::SetUp();
        manager.Parser().ParseAndStore(MacrotypeTest::kCatalogue);
        SetMode(ModeTest::AppModeType::View);
        widget = Add("w1");
        button->SetParentWidget(widget);
    }
    void TearDown() override
    {
        PVA::Network::ControlMacrotypeDataDistributor::ResetMacrotypes();
        PVA::Network::ControlMacrotypeDataFinder::ClearCaches();
        ModeFixture::TearDown();
    }

    PVA::Network::ControlMacrotypeDataDistributor distributor;
    PVA::Network::ControlMacrotypeManager manager{distributor, ""};
    std::shared_ptr<WidgetTest::WidgetModel> widget;
    std::shared_ptr<WidgetTest::TypedControl> button = WidgetTest::NewTyped("c1", ControlType::Button);
};

TEST_F(CreateControlParamTest, FieldsOfTheRecord)
{
    Render();
    layout->SetActiveWidget(0);
    const auto text = WidgetTest::AddAttribute(button, PropertyType::Text, AttributeType::Text, "Go");
    const auto tap = WidgetTest::AddAttribute(button, PropertyType::Action, AttributeType::Action, std::string());
    tap->SetValue(std::make_shared<ActionAttributeValue>(ActionType::Tap, std::string()), false);

    struct Case {
        std::shared_ptr<IAttribute> attribute;
        const char* paramUid;
        const char* paramName;
    };
    const Case cases[] = {
        {text, "p-text", "Text.Text"},
        {tap, "p-tap", "Action.Tap"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paramName);
        const auto item = LegacyNetworkHelper::CreateControlParam(*button, *c.attribute, "value");
        EXPECT_EQ(item.LayoutUId(), NetworkCore::InfoText("L"));
        EXPECT_EQ(item.WidgetUId(), NetworkCore::InfoText("w1"));
        EXPECT_EQ(item.ControlUId(), NetworkCore::InfoText("c1"));
        EXPECT_EQ(item.ControlType(), NetworkCore::InfoText("Button"));
        EXPECT_EQ(item.ControlParamUId(), NetworkCore::InfoText(c.paramUid));
        EXPECT_EQ(item.ControlParamName(), NetworkCore::InfoText(c.paramName));
        EXPECT_EQ(item.ControlParamValue(), NetworkCore::InfoText("value"));
        EXPECT_EQ(item.ControlParamType(), NetworkCore::InfoText("string[]"));
    }
}

TEST_F(CreateControlParamTest, WithoutActiveLayoutTheLayoutUidIsAbsent)
{
    const auto text = WidgetTest::AddAttribute(button, PropertyType::Text, AttributeType::Text, "Go");
    const auto item = LegacyNetworkHelper::CreateControlParam(*button, *text, "");
    EXPECT_EQ(item.LayoutUId(), std::nullopt);
    EXPECT_EQ(item.WidgetUId(), NetworkCore::InfoText(""));
    EXPECT_EQ(item.ControlParamValue(), NetworkCore::InfoText(""));
}

} // namespace
