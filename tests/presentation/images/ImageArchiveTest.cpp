/*
 * Writes image archives to disk, unpacks them again and checks what comes back, then feeds broken
 * images to the decoder. The fixture gives each test its own temporary folder, a logger that
 * collects error lines and a helper that builds zips with arbitrary entry names. Tests put
 * hash-named PNGs or hand-made zips under the root, unpack into its out subfolder and compare the
 * returned paths and hashes with the files on disk. Refused entries are missing from the result,
 * so the tests read the logger to learn the reason.
 */
#include "engine/media/TextureCodec.h"
#include "engine/scene/Texture.h"
#include "presentation/images/AssetDataFileHelper.h"
#include "presentation/images/ImageArchive.h"
#include "support/PresentationStack.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace ImageArchiveTest {
namespace {

using PVA::GUI::AssetDataFileHelper;
using PVA::GUI::ImageArchive;
namespace fs = std::filesystem;

// Fills all four channels, alpha included, with one shade, so different shades give different
// files and with them different hashes to name them by.
std::vector<std::uint8_t> Png(int side, std::uint8_t shade)
{
    engine::Texture texture;
    texture.width = side;
    texture.height = side;
    texture.rgba.assign(static_cast<std::size_t>(side) * side * 4, shade);
    return engine::TextureCodec::EncodeToPng(texture).bytes;
}

// A file that can't be opened gives an empty vector, not an error, so a missing image shows up as
// a differing hash.
std::vector<std::uint8_t> ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so the file is closed when the statement ends and can be read back at
// once. Old content is replaced, which the damage test uses to write one name many times.
void WriteAll(const fs::path& file, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class Archives : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so root already holds its path although it is
    // declared further down.
    Archives() { fs::create_directories(root); }
    ~Archives() override { fs::remove_all(root); }

    // An archive with these entries, written directly, whatever their names.
    fs::path Zip(const std::string& name, const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& entries)
    {
        const fs::path path = root / name;
        int code = 0;
        zip_t* zip = zip_open(path.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        for (const auto& [entry, bytes] : entries) {
            // libzip does not copy the buffer and reads it when the archive is closed, so each
            // entry's bytes need a heap copy that outlives this loop.
            auto* copy = new std::vector<std::uint8_t>(bytes);
            // The last argument, 0, tells libzip not to free the data; ownership goes to kept.
            zip_source_t* source = zip_source_buffer(zip, copy->data(), copy->size(), 0);
            zip_file_add(zip, entry.c_str(), source, ZIP_FL_OVERWRITE);
            kept.emplace_back(copy);
        }
        // Closing writes the file and reads the buffers. They may be released only after it, so
        // kept is cleared on the next line and not earlier.
        zip_close(zip);
        kept.clear();
        return path;
    }
    std::vector<ImageArchive::Unpacked> Unpack(const fs::path& archive, ImageArchive::Limits limits = {})
    {
        return ImageArchive::Unpack(archive, root / "out", limits, &logger);
    }
    // Searches the lines collected since the test began, not just those of the latest Unpack.
    bool Logged(const std::string& part) const
    {
        for (const auto& line : logger.errors) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    fs::path root = pva_test::UniqueTempPath("image-archive");
    PresentationSupport::QuietLogger logger;
    std::vector<std::unique_ptr<std::vector<std::uint8_t>>> kept;
};

TEST_F(Archives, WrittenImagesComeBackWithTheirHashes)
{
    std::vector<fs::path> files;
    for (std::uint8_t shade : {10, 200}) {
        const auto png = Png(8, shade);
        // The file name is the hash of the encoded bytes, the form of name that Unpack accepts.
        files.push_back(root / (AssetDataFileHelper::GetHash(png) + ".png"));
        WriteAll(files.back(), png);
    }
    std::string error;
    ASSERT_TRUE(ImageArchive::Write(root / "w1_0.zip", files, error)) << error;
    const auto unpacked = Unpack(root / "w1_0.zip");
    ASSERT_EQ(unpacked.size(), 2U);
    for (const auto& image : unpacked) {
        EXPECT_EQ(AssetDataFileHelper::GetHash(ReadAll(image.path)), image.hash);
        EXPECT_EQ(image.path.parent_path(), root / "out");
    }
    EXPECT_TRUE(logger.errors.empty());
}

TEST_F(Archives, AFailedWriteKeepsTheOldArchiveAndSaysWhy)
{
    const auto png = Png(4, 1);
    const fs::path image = root / (AssetDataFileHelper::GetHash(png) + ".png");
    WriteAll(image, png);
    std::string error;
    ASSERT_TRUE(ImageArchive::Write(root / "w_1.zip", {image}, error));
    const auto before = ReadAll(root / "w_1.zip");
    // The good image comes first in the list and the missing one second, so the write fails after
    // it has been given something it could store.
    EXPECT_FALSE(ImageArchive::Write(root / "w_1.zip", {image, root / "gone.png"}, error));
    EXPECT_NE(error.find("gone.png"), std::string::npos) << error;
    EXPECT_EQ(ReadAll(root / "w_1.zip"), before) << "the old archive is still whole";
    // A failed write must not leave its partly written neighbour behind either.
    EXPECT_FALSE(fs::exists(root / "w_1.zip.new"));
}

// A clipboard picture is named by the hash it was chosen under, not by its bytes': it is kept.
TEST_F(Archives, EntriesOutsideTheFolderOrNotNamedByAnImageHashAreRefusedWithALogLine)
{
    const auto png = Png(4, 7);
    const std::string hash = AssetDataFileHelper::GetHash(png);
    const std::string chosenUnder = "0123456789abcdef0123456789abcdef";
    // The first five entries carry a valid hash, so only the path part of the name can be what
    // gets them refused. The .jpg entry holds PNG bytes that don't match its name and must still
    // come back.
    const auto archive = Zip("slip.zip", {{"../" + hash + ".png", png},
                                          {"/tmp/" + hash + ".png", png},
                                          {"sub/" + hash + ".png", png},
                                          {"..\\" + hash + ".png", png},
                                          {"C:" + hash + ".png", png},
                                          {"not-a-hash.png", png},
                                          {chosenUnder + ".jpg", png},
                                          {"nested.zip", png},
                                          {hash + ".png", png}});
    const auto unpacked = Unpack(archive);
    ASSERT_EQ(unpacked.size(), 2U) << "only the plain entries named by an image hash";
    // Results follow the order of the entries in the archive: the .jpg was added before the plain
    // hash.
    EXPECT_EQ(unpacked[0].hash, chosenUnder);
    EXPECT_EQ(unpacked[1].path, root / "out" / (hash + ".png"));
    // Joined to the target folder, the first entry's name would give root/out/../hash.png, which
    // is this path.
    EXPECT_FALSE(fs::exists(root / (hash + ".png"))) << "nothing lands outside the target folder";
    EXPECT_TRUE(Logged("is not a plain file name"));
    EXPECT_TRUE(Logged("is not named by an image hash"));
    // Five path-like names and not-a-hash.png make six lines; nested.zip adds none.
    EXPECT_EQ(logger.errors.size(), 6U) << "one line per refused entry; the nested archive is skipped quietly";
}

TEST_F(Archives, AZipBombAndOversizedEntriesStopAtTheLimit)
{
    // 8 MiB of one value, which deflate shrinks to under the 64 KiB checked below.
    const std::vector<std::uint8_t> zeros(8u << 20, 0);
    const std::string hash = AssetDataFileHelper::GetHash(zeros);
    const auto archive = Zip("bomb.zip", {{hash + ".png", zeros}});
    EXPECT_LT(fs::file_size(archive), 64u << 10) << "it compresses to almost nothing";
    ImageArchive::Limits limits;
    // 1 MiB per entry against 8 MiB of content. The name is a valid hash, so the size is the
    // reason for the refusal.
    limits.maxEntryBytes = 1u << 20;
    EXPECT_TRUE(Unpack(archive, limits).empty());
    EXPECT_TRUE(Logged("larger than the size limit"));

    // The entry now fits its own limit of 16 MiB but not the 4 MiB allowed for the whole archive.
    limits.maxEntryBytes = 16u << 20;
    limits.maxTotalBytes = 4u << 20;
    EXPECT_TRUE(Unpack(archive, limits).empty()) << "the total cap holds too";
    // With no entries allowed, the archive's single entry is already one too many.
    limits.maxEntries = 0;
    EXPECT_TRUE(Unpack(archive, limits).empty());
    EXPECT_TRUE(Logged("too many entries"));
}

TEST_F(Archives, DamagedArchivesNeverCrashAndAreRefused)
{
    std::vector<fs::path> files;
    for (std::uint8_t shade : {3, 90, 180}) {
        const auto png = Png(16, shade);
        files.push_back(root / (AssetDataFileHelper::GetHash(png) + ".png"));
        WriteAll(files.back(), png);
    }
    std::string error;
    ASSERT_TRUE(ImageArchive::Write(root / "good.zip", files, error));
    const auto good = ReadAll(root / "good.zip");

    // A zip keeps its directory and end record at the end of the file, so losing even the last
    // byte damages it. The cut at 0 tests an empty file.
    for (std::size_t cut : {std::size_t{0}, std::size_t{10}, good.size() / 2, good.size() - 1}) {
        WriteAll(root / "cut.zip", std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut)));
        EXPECT_TRUE(Unpack(root / "cut.zip").empty()) << "cut at " << cut;
    }
    // Seeded byte flips: whatever still unpacks matches its hash.
    std::mt19937 random(23);
    for (int round = 0; round < 150; ++round) {
        auto bytes = good;
        // One to eight flips a round: round 0 makes one, round 7 eight, round 8 one again.
        for (int flips = 0; flips < 1 + round % 8; ++flips) {
            // The XOR value lies between 1 and 255, never 0, so a flip changes the byte it hits.
            bytes[random() % bytes.size()] ^= static_cast<std::uint8_t>(1 + random() % 255);
        }
        WriteAll(root / "mutated.zip", bytes);
        for (const auto& image : Unpack(root / "mutated.zip")) {
            EXPECT_EQ(AssetDataFileHelper::GetHash(ReadAll(image.path)), image.hash);
        }
    }
    EXPECT_FALSE(logger.errors.empty());
}

TEST(ImageDecoding, TruncatedAndAbsurdImagesAreRefusedNotCrashed)
{
    const auto png = Png(32, 50);
    engine::Texture texture;
    texture.width = 32;
    texture.height = 32;
    texture.rgba.assign(32 * 32 * 4, 80);
    const auto jpg = engine::TextureCodec::EncodeToJpg(texture).bytes;
    for (const auto* image : {&png, &jpg}) {
        // A PNG's signature is 8 bytes long, so the second cut leaves nothing after it; the cut at
        // 30 falls inside the checksum of the header chunk, which ends at byte 33.
        for (std::size_t cut : {std::size_t{0}, std::size_t{8}, std::size_t{30}, image->size() / 2}) {
            const std::vector<std::uint8_t> truncated(image->begin(), image->begin() + static_cast<std::ptrdiff_t>(cut));
            EXPECT_FALSE(engine::TextureCodec::Decode(truncated).Ok()) << cut;
        }
    }
    // A PNG header claiming 100000 x 100000 pixels.
    auto absurd = png;
    // Width starts at byte 16 and height at byte 20, both big-endian: 0x000186A0 is 65536 + 34304
    // + 160 = 100000. At four bytes a pixel that would ask for 40 GB.
    for (int i : {16, 20}) {
        absurd[i] = 0x00;
        absurd[i + 1] = 0x01;
        absurd[i + 2] = 0x86;
        absurd[i + 3] = 0xA0;
    }
    const auto result = engine::TextureCodec::Decode(absurd);
    EXPECT_FALSE(result.Ok());
    EXPECT_FALSE(result.error.empty());
}

} // namespace
} // namespace ImageArchiveTest
