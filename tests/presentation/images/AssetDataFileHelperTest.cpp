/*
 * Checks the image helper on tiny textures whose red values number the pixels, so that a turn or
 * mirror shows up as a changed order of numbers. Numbered makes the upright sample and Reds reads
 * the order back. The remaining tests cover the size cap, file extensions, hashes and the file
 * names made from attributes. The last one joins the steps: it encodes the sample, writes it to a
 * temporary folder and loads it with an orientation.
 */
#include "engine/media/TextureCodec.h"
#include "engine/scene/Texture.h"
#include "model/widgets/WidgetTestKit.h"
#include "presentation/images/AssetDataFileHelper.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace AssetDataFileHelperTest {
namespace {

using PVA::GUI::AssetDataFileHelper;
using namespace PVA::Core::Models;

// A 3 x 2 image whose pixels are numbered 1 to 6 in the red channel, rows from the top.
engine::Texture Numbered()
{
    engine::Texture texture;
    texture.width = 3;
    texture.height = 2;
    for (std::uint8_t i = 1; i <= 6; ++i) {
        // Four bytes are added per pixel, so the buffer ends at 3 x 2 x 4 = 24 bytes, matching the
        // width and height set above. Numbering from 1 keeps the first pixel apart from plain
        // black.
        texture.rgba.insert(texture.rgba.end(), {i, 0, 0, 255});
    }
    return texture;
}

std::vector<int> Reds(const engine::Texture& texture)
{
    std::vector<int> reds;
    // Steps over whole pixels and takes the first byte of each; the width plays no part, so the
    // sides have to be checked separately.
    for (std::size_t i = 0; i < texture.rgba.size(); i += 4) {
        reds.push_back(texture.rgba[i]);
    }
    return reds;
}

TEST(AssetDataFileHelper, EveryExifOrientationIsTurnedUpright)
{
    // The stored image, as the camera wrote it for each orientation, of the upright
    //   1 2 3
    //   4 5 6
    struct Case {
        int exif;
        int width;
        int height;
        std::vector<std::uint8_t> stored;
    };
    // Orientations 5 to 8 are stored with the sides exchanged. For 6 the rows are 3 6, 2 5 and 1
    // 4; a clockwise turn reads the left column from the bottom up and gives 1 2 3 as the top row.
    const std::vector<Case> cases{
        {1, 3, 2, {1, 2, 3, 4, 5, 6}}, {2, 3, 2, {3, 2, 1, 6, 5, 4}}, {3, 3, 2, {6, 5, 4, 3, 2, 1}}, {4, 3, 2, {4, 5, 6, 1, 2, 3}},
        {5, 2, 3, {1, 4, 2, 5, 3, 6}}, {6, 2, 3, {3, 6, 2, 5, 1, 4}}, {7, 2, 3, {6, 3, 5, 2, 4, 1}}, {8, 2, 3, {4, 1, 5, 2, 6, 3}},
    };
    for (const auto& c : cases) {
        engine::Texture stored;
        stored.width = c.width;
        stored.height = c.height;
        for (const std::uint8_t red : c.stored) {
            stored.rgba.insert(stored.rgba.end(), {red, 0, 0, 255});
        }
        const engine::Texture upright = AssetDataFileHelper::Upright(stored, c.exif);
        EXPECT_EQ(upright.width, 3) << c.exif;
        EXPECT_EQ(upright.height, 2) << c.exif;
        EXPECT_EQ(Reds(upright), (std::vector<int>{1, 2, 3, 4, 5, 6})) << "orientation " << c.exif;
    }
}

TEST(AssetDataFileHelper, AQuarterTurnExchangesTheSidesAndTurnsBackTheOtherWay)
{
    const engine::Texture turned = AssetDataFileHelper::RotateTexture(Numbered(), true);
    EXPECT_EQ(turned.width, 2);
    EXPECT_EQ(turned.height, 3);
    EXPECT_EQ(Reds(turned), (std::vector<int>{4, 1, 5, 2, 6, 3})) << "clockwise: the bottom-left comes to the top-left";
    // Turning back the other way must restore the sample exactly, which also covers the
    // counterclockwise branch.
    EXPECT_EQ(Reds(AssetDataFileHelper::RotateTexture(turned, false)), Reds(Numbered()));
}

TEST(AssetDataFileHelper, TheSizeCapKeepsWidthPlusHeightAtMost600)
{
    struct Case {
        int width;
        int height;
        int expectedWidth;
        int expectedHeight;
    };
    // A sum of exactly 600 is left alone. For 401 x 200 the factor is 600 / 601, giving 400.3 and
    // 199.7, and both are cut down to whole pixels so that the sum cannot pass the cap. Small
    // images are not enlarged.
    for (const Case c : {Case{400, 200, 400, 200}, Case{401, 200, 400, 199}, Case{1000, 1000, 300, 300}, Case{1, 1, 1, 1}}) {
        engine::Texture texture;
        texture.width = c.width;
        texture.height = c.height;
        // The cast comes first so that the product is computed in size_t rather than int.
        texture.rgba.assign(static_cast<std::size_t>(c.width) * c.height * 4, 200);
        AssetDataFileHelper::ResizeTexture(texture);
        EXPECT_EQ(texture.width, c.expectedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(texture.height, c.expectedHeight) << c.width << "x" << c.height;
        // The pixel buffer has to shrink together with the sides, or later readers would index it
        // wrongly.
        EXPECT_EQ(texture.rgba.size(), static_cast<std::size_t>(texture.width) * texture.height * 4);
    }
}

TEST(AssetDataFileHelper, TheExtensionIsReadFromTheFileNameNotFromADottedFolder)
{
    EXPECT_TRUE(AssetDataFileHelper::IsFileValidExtension("/data/Images/a.png"));
    // Letter case is ignored, but the extension has to match as a whole: pngx below is refused
    // although it begins with png.
    EXPECT_TRUE(AssetDataFileHelper::IsFileValidExtension("photo.JPEG"));
    EXPECT_FALSE(AssetDataFileHelper::IsFileValidExtension("/sdcard/my.png.folder/notes"));
    EXPECT_FALSE(AssetDataFileHelper::IsFileValidExtension("/photos.jpg/readme.txt"));
    EXPECT_FALSE(AssetDataFileHelper::IsFileValidExtension("archive.pngx"));
}

TEST(AssetDataFileHelper, TheHashIsTheLowerCaseMd5OfTheBytes)
{
    const std::string text = "The quick brown fox jumps over the lazy dog";
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    EXPECT_EQ(AssetDataFileHelper::GetHash(bytes), "9e107d9d372bb6826bd81d3542a419d6");
    // This is the well-known MD5 of zero bytes, so empty input gives a digest and not an error.
    EXPECT_EQ(AssetDataFileHelper::GetFileHash({}), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(AssetDataFileHelper, AttributeFileNamesGoBothWaysAndBadOnesAreRefused)
{
    const auto control = WidgetTest::NewTyped("c1a2b3c4", ControlType::Button);
    const auto attribute = WidgetTest::AddAttribute(control, PropertyType::Background, AttributeType::ImageSource, std::string("x"));
    const std::string name = AssetDataFileHelper::SerializeAttributeInfoForFile(*attribute);
    // The name joins uid, property type and attribute type with underscores; the attribute's value
    // is not part of it.
    EXPECT_EQ(name, "c1a2b3c4_Background_ImageSource");
    const auto info = AssetDataFileHelper::DeserializeAttributeInfoForFile(name);
    EXPECT_EQ(info.ControlUid, "c1a2b3c4");
    EXPECT_EQ(info.PropertyType, PropertyType::Background);
    EXPECT_EQ(info.AttributeType, AttributeType::ImageSource);
    // A missing part and an unknown name in either type position end in the same exception, so a
    // caller has one kind to catch.
    EXPECT_THROW(AssetDataFileHelper::DeserializeAttributeInfoForFile("c1_Background"), std::invalid_argument);
    EXPECT_THROW(AssetDataFileHelper::DeserializeAttributeInfoForFile("c1_Nothing_ImageSource"), std::invalid_argument);
    EXPECT_THROW(AssetDataFileHelper::DeserializeAttributeInfoForFile("c1_Background_Nothing"), std::invalid_argument);
}

TEST(AssetDataFileHelper, AFileIsLoadedUprightAndNamedAndABadOneGivesNothing)
{
    const auto folder = pva_test::UniqueTempPath("asset-helper");
    std::filesystem::create_directories(folder);
    const auto png = engine::TextureCodec::EncodeToPng(Numbered());
    ASSERT_TRUE(png.Ok());
    const auto write = [&folder](const std::string& name, const std::vector<std::uint8_t>& bytes) {
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before its path is returned and read.
        std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return folder / name;
    };
    const auto loaded = AssetDataFileHelper::LoadTexture(write("numbers.png", png.bytes), 6);
    // This has to be an ASSERT, since the lines below dereference the result.
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Texture->name, "numbers.png");
    EXPECT_EQ(loaded->Texture->width, 2) << "orientation 6 exchanges the sides";
    // The size is that of the encoded file, not of the decoded pixels.
    EXPECT_EQ(loaded->FileSize, static_cast<std::int32_t>(png.bytes.size()));
    // One byte less than 2 x 1048576 still counts as 1, so megabytes are rounded down.
    EXPECT_EQ((PVA::GUI::LoadTextureResult{nullptr, 2097151}.FileSizeInMb()), 1);

    // Half of a valid file still starts like a PNG, so the failure has to come from decoding the
    // rest; it gives an empty result, as a missing file does.
    const std::vector<std::uint8_t> truncated(png.bytes.begin(), png.bytes.begin() + static_cast<std::ptrdiff_t>(png.bytes.size() / 2));
    EXPECT_FALSE(AssetDataFileHelper::LoadTexture(write("truncated.png", truncated), 1));
    EXPECT_FALSE(AssetDataFileHelper::LoadTexture(folder / "missing.png", 1));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace AssetDataFileHelperTest
