// Loading 100 widget images of 512 x 512 PNG from their archive into textures (unpack with every
// entry checked and hashed, then decode), next to the bare decode of the same files in the same run.
#include "engine/media/TextureCodec.h"
#include "engine/scene/Texture.h"
#include "presentation/images/AssetDataFileHelper.h"
#include "presentation/images/ImageArchive.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

namespace {

namespace fs = std::filesystem;
using PVA::GUI::AssetDataFileHelper;
using PVA::GUI::ImageArchive;

constexpr int ImageCount = 100;
constexpr int Side = 512;

// Reads in binary to the end of the stream; a file that cannot be opened yields an empty vector,
// not an error.
std::vector<std::uint8_t> ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder of images (gradients with noise, so they compress like pictures) and their archive.
struct Fixture {
    // The process id keeps two runs at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("bench-images-" + std::to_string(::getpid()));
    fs::path archive = root / "w_1.zip";
    std::vector<fs::path> files;

    Fixture()
    {
        fs::create_directories(root / "src");
        // The fixed seed gives the same noise, and so the same pixels, in every run.
        std::mt19937 random(7);
        for (int i = 0; i < ImageCount; ++i) {
            engine::Texture texture;
            texture.width = Side;
            texture.height = Side;
            texture.rgba.resize(static_cast<std::size_t>(Side) * Side * 4);
            for (int p = 0; p < Side * Side; ++p) {
                // Half the column plus the image's number, wrapped to a byte: pixel 515 is column
                // 3, so image 7 gets 3 / 2 + 7 = 8, while column 511 of image 10 gets 265 - 256 =
                // 9.
                const auto x = static_cast<std::uint8_t>(p % Side / 2 + i);
                texture.rgba[p * 4] = x;
                texture.rgba[p * 4 + 1] = static_cast<std::uint8_t>(p / Side / 2);
                texture.rgba[p * 4 + 2] = static_cast<std::uint8_t>(random() % 32);
                texture.rgba[p * 4 + 3] = 255;
            }
            const auto png = engine::TextureCodec::EncodeToPng(texture).bytes;
            // Each file is named by the hash of its own bytes. The shift by i makes the pixels of
            // all 100 images differ, so they do not overwrite one another.
            files.push_back(root / "src" / (AssetDataFileHelper::GetHash(png) + ".png"));
            // The temporary stream closes at the end of this statement, so the file is complete
            // before the archive is written from it.
            std::ofstream(files.back(), std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        std::string error;
        ImageArchive::Write(archive, files, error);
    }
    // Runs at program exit, since the one fixture is a static local, and takes the unpacked images
    // under root with it.
    ~Fixture() { fs::remove_all(root); }
};

Fixture& Images()
{
    // Made on the first call and shared by both benchmarks, so the 100 images are encoded once.
    static Fixture fixture;
    return fixture;
}

void BM_DecodeFiles(benchmark::State& state)
{
    Images(); // made before the timing starts
    for (auto _ : state) {
        for (const auto& file : Images().files) {
            // The file read is part of the measured time here, as it is in the archive benchmark.
            auto decoded = engine::TextureCodec::Decode(ReadAll(file));
            benchmark::DoNotOptimize(decoded.texture);
        }
    }
}
BENCHMARK(BM_DecodeFiles)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_LoadArchiveIntoTextures(benchmark::State& state)
{
    const fs::path out = Images().root / "out"; // made before the timing starts
    for (auto _ : state) {
        // Each pass unpacks into a folder that does not exist yet, so no file of the previous pass
        // is met. The removal is timed too; on the first pass there is nothing to remove, which is
        // not an error.
        fs::remove_all(out);
        const auto unpacked = ImageArchive::Unpack(Images().archive, out, {}, nullptr);
        for (const auto& image : unpacked) {
            auto decoded = engine::TextureCodec::Decode(ReadAll(image.path));
            benchmark::DoNotOptimize(decoded.texture);
        }
        // A short unpack would decode fewer images and look faster, so the run is reported as
        // failed instead.
        if (unpacked.size() != ImageCount) {
            state.SkipWithError("not every image was unpacked");
        }
    }
}
BENCHMARK(BM_LoadArchiveIntoTextures)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
