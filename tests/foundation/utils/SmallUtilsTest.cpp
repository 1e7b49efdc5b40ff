/*
 * Covers several small independent utilities: MD5 digests as text, decimal truncation, a random
 * generator per thread and the stored platform level. Most of them are called with fixed inputs
 * and compared with exact results. The thread test compares addresses instead, and the platform
 * test changes static state and puts it back.
 */
#include "foundation/utils/MathExtend.h"
#include "foundation/utils/Md5Utils.h"
#include "foundation/utils/PlatformInfo.h"
#include "foundation/utils/ThreadSafeRandom.h"
#include "foundation/utils/ZipUtility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>
#include <vector>

namespace UtilsTest {
namespace {

using MerrowinLab::Md5Utils;
using MerrowinLab::ThreadSafeRandom;
using MerrowinLab::Utils::MathExtend;

// The digest is expected as lower-case hex.
struct Md5Case {
    const char* Text;
    const char* Digest;
};

TEST(Md5Utils, HashesTheAsciiBytesWithQuestionMarksForOtherCharacters)
{
    const Md5Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"?", "d1457b72c3fb323a2671125aef3eab5d"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Md5Utils::ComputeMD5String(c.Text), c.Digest);
    }
    // U+00E9, U+65E5 and U+1F600 each count as one '?'.
    EXPECT_EQ(Md5Utils::ComputeMD5String("caf\xC3\xA9"), Md5Utils::ComputeMD5String("caf?"));
    EXPECT_EQ(Md5Utils::ComputeMD5String("\xE6\x97\xA5\xF0\x9F\x98\x80"), Md5Utils::ComputeMD5String("??"));
}

struct TruncateCase {
    double Value;
    int Precision;
    double Expected;
};

TEST(MathExtend, TruncatesInDecimal)
{
    // Truncation goes towards zero, so -1.239 becomes -1.23. 0.29 guards against scaling in
    // binary, where 0.29 * 100 falls just below 29 and would be cut to 0.28. A negative precision
    // cuts before the decimal point: -1 turns 123.456 into 120. A value as large as 1e20 comes
    // back unchanged.
    const TruncateCase cases[] = {
        {-1.239, 2, -1.23}, {1.239, 2, 1.23}, {1.13, 2, 1.13},   {0.29, 2, 0.29},  {4.35, 1, 4.3},
        {2.5, 0, 2.0},      {-2.5, 0, -2.0},  {0.001, 2, 0.0},   {123.456, -1, 120.0},
        {1.0, 10, 1.0},     {0.0, 2, 0.0},    {1e20, 2, 1e20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Value << " at " << c.Precision);
        // The comparison is exact on purpose, so the result must be the same double as the decimal
        // literal.
        EXPECT_EQ(MathExtend::Truncate(c.Value, c.Precision), c.Expected);
    }
    // NaN compares unequal even to itself, hence isnan.
    EXPECT_TRUE(std::isnan(MathExtend::Truncate(std::numeric_limits<double>::quiet_NaN(), 2)));
    EXPECT_EQ(MathExtend::Truncate(std::numeric_limits<double>::infinity(), 2), std::numeric_limits<double>::infinity());
}

TEST(ThreadSafeRandom, EachThreadHasItsOwnGenerator)
{
    auto* mainGenerator = &ThreadSafeRandom::ThisThreadsRandom();
    EXPECT_EQ(&ThreadSafeRandom::ThisThreadsRandom(), mainGenerator);
    // Used only for its address; the generator behind it belongs to a thread that has ended by the
    // time of the comparison.
    const void* otherGenerator = nullptr;
    std::thread other([&] {
        otherGenerator = &ThreadSafeRandom::ThisThreadsRandom();
        ThreadSafeRandom::ThisThreadsRandom()();
    });
    // The join must come before the read below, as it makes the other thread's write visible.
    other.join();
    EXPECT_NE(otherGenerator, mainGenerator);
}

TEST(PlatformInfo, SdkLevelIsWhatTheDeviceLayerSet)
{
    using PVA::Core::States::PlatformInfo;
    // The level is shared by the whole process, so the old value is restored at the end.
    const int before = PlatformInfo::GetSDKLevel();
    PlatformInfo::SetSDKLevel(31);
    EXPECT_EQ(PlatformInfo::GetSDKLevel(), 31);
    PlatformInfo::SetSDKLevel(before);
}

TEST(ZipUtility, ArchiveToMemoryGivesAnEmptyArray)
{
    EXPECT_TRUE(MerrowinLab::ZipUtility::ArchiveToMemory("a.zip", {"f"}, {{1, 2, 3}}).empty());
}

} // namespace
} // namespace UtilsTest
