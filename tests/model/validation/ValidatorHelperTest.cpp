/*
 * Runs ValidatorHelper over tables of values, limits and out-of-range instructions, comparing both
 * halves of the result: the optional value and the error text. Two tables cover numbers and text,
 * and single checks cover default values and calls with a macrotype record or none. A fixture then
 * wires up the logging services over a temporary data folder and reads back the records that
 * failed validations leave in the cache file. The last test covers Decimal itself, on whose
 * parsing, comparing and cutting the numeric cases rest.
 */
#include "../ModelTestKit.h"

#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "engine/storage/DataFolder.h"
#include "foundation/logging/ApplicationLogger.h"
#include "foundation/logging/LogCacheFile.h"
#include "foundation/logging/NetworkLogger.h"
#include "app/logging/PvwLogCacheService.h"
#include "model/validation/ValidatorHelper.h"
#include "plugins/ControlPropertyMacrotypeData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <optional>
#include <unistd.h>

using namespace ModelTest;
using MerrowinLab::Utils::Decimal;
using PVA::Core::Services::ControlPropertyMacrotypeData;
using PVA::Core::Services::ValidationResult;
using PVA::Core::Services::ValidatorHelper;

namespace {

using I = ControlPropertyMacrotypeData::OutOfRangeInstrictions;

// The widest 64-bit limits serve as "no limit" on that side. They still affect the outcome:
// "-0012" comes back untouched between these two, but becomes "-12" once the lowest is -100.
const Decimal kNoLowest = Decimal::FromInt64(std::numeric_limits<std::int64_t>::min());
const Decimal kNoHighest = Decimal::FromInt64(std::numeric_limits<std::int64_t>::max());

// Dereferences the parse result without a check, so pass it only text that parses. Checks for
// refused text call Decimal::Parse directly.
Decimal Dec(const char* text)
{
    return *Decimal::Parse(text);
}

struct NumericCase {
    // Text rather than a number, since a value may hold words, separators or several numbers.
    const char* value;
    Decimal lowest;
    Decimal highest;
    // Zero in precision or scale switches that limit off, which is how most rows isolate the range
    // check.
    int precision;
    int scale;
    // Kept as an int so that a row can pass a number outside the enum, such as 9.
    int instruction;
    // An empty optional means that no value may come back, which is different from an empty
    // string.
    std::optional<std::string> expected;
    const char* error;  // a prefix of the error text; "" for none
};

int In(I instruction)
{
    return static_cast<int>(instruction);
}

TEST(ValidatorNumericTest, ClampsCutsAndTidiesByInstruction)
{
    // Each number inside a text is clamped by itself: in "size 7 of 99" with 10 to 20, 7 becomes
    // 10 and 99 becomes 20. Under fail the error names the limit that was hit, not the input, so 5
    // is reported as 10. "1.2.3" behaves like 0: it gives "0" when 0 is in range and "5" when the
    // lowest is 5. With precision 3, ltrim keeps the last three characters and counts the sign, so
    // "-12345" becomes "-45". A row can expect a value and an error together, as instruction 9
    // does.
    const NumericCase cases[] = {
        // Single digits are numbers like any other.
        {"5", Dec("10"), Dec("20"), 0, 0, In(I::fail), std::nullopt, "numeric 10 outofrange 10 to 20 set to fail "},
        {"-5", Dec("10"), Dec("20"), 0, 0, In(I::fail), std::nullopt, "numeric 10 outofrange"},
        {"+5", Dec("10"), Dec("20"), 0, 0, In(I::fail), std::nullopt, "numeric 10 outofrange"},
        {"7", Dec("10"), Dec("20"), 0, 0, In(I::pass), "10", ""},
        {"size 7 of 99", Dec("10"), Dec("20"), 0, 0, In(I::pass), "size 10 of 20", ""},
        {"15", Dec("10"), Dec("20"), 0, 0, In(I::fail), "15", ""},
        {"25", Dec("10"), Dec("20"), 0, 0, In(I::pass), "20", ""},
        {"25", Dec("10"), Dec("20"), 0, 0, In(I::fail), std::nullopt, "numeric 20 outofrange 10 to 20 set to fail "},
        {"25", Dec("10.0"), Dec("20.50"), 0, 0, In(I::pass), "20.5", ""},
        {"0025.500", kNoLowest, kNoHighest, 0, 0, In(I::pass), "25.5", ""},
        {"000.000", kNoLowest, kNoHighest, 0, 0, In(I::pass), "0", ""},
        {"00.10", kNoLowest, kNoHighest, 0, 0, In(I::pass), "00.1", ""},
        {"12.", kNoLowest, kNoHighest, 0, 0, In(I::pass), "12", ""},
        {".5", kNoLowest, kNoHighest, 0, 0, In(I::pass), ".5", ""},
        {"-0012", kNoLowest, kNoHighest, 0, 0, In(I::pass), "-0012", ""},
        {"-0012", Dec("-100"), kNoHighest, 0, 0, In(I::pass), "-12", ""},
        {"1.2.3", kNoLowest, Dec("10"), 0, 0, In(I::pass), "0", ""},
        {"1.2.3", Dec("5"), kNoHighest, 0, 0, In(I::pass), "5", ""},
        {"1,000.50", Dec("-1000000"), Dec("1000000"), 0, 0, In(I::pass), "1000.5", ""},
        {"12345", kNoLowest, kNoHighest, 3, 0, In(I::ltrim), "345", "Unknown instruction 3 to set string value 345 outofrange"},
        {"-12345", kNoLowest, kNoHighest, 3, 0, In(I::ltrim), "-45", "Unknown instruction 3"},
        {"12345", kNoLowest, kNoHighest, 3, 0, In(I::pass), "12345", ""},
        {"1.23456", kNoLowest, kNoHighest, 0, 2, In(I::rtrim), "1.23", "Unknown instruction 2"},
        {"1.23456", kNoLowest, kNoHighest, 0, 2, In(I::pass), "1.23456", ""},
        {"1.23456", kNoLowest, kNoHighest, 0, 2, In(I::fail), std::nullopt, "numeric 1.23456 outofrange"},
        {"25", Dec("10"), Dec("20"), 0, 0, 9, "20", "Unknown instruction 9 to set string value 20 outofrange 10 to 20 "},
        {"25", Dec("10"), Dec("20"), 0, 0, In(I::setToDefaultValue), std::nullopt, "defalut value not defined for a  value  20"},
        {"", Dec("10"), Dec("20"), 0, 0, In(I::pass), std::nullopt, "early out null output"},
    };
    for (const auto& c : cases) {
        const auto result =
            ValidatorHelper::ValidateValue(c.value, DynamicValue(), c.lowest, c.highest, c.precision, c.scale, c.instruction);
        // Non-fatal checks let the remaining rows run after a failure, and the message names the
        // row by value and instruction.
        EXPECT_EQ(result.Value, c.expected) << c.value << " under " << c.instruction;
        EXPECT_TRUE(result.Error.starts_with(c.error)) << c.value << ": " << result.Error;
        // Every string starts with "", so the prefix check alone would let an unexpected error
        // pass in rows that want none.
        EXPECT_EQ(result.Error.empty(), std::string_view(c.error).empty()) << c.value << ": " << result.Error;
    }
}

TEST(ValidatorNumericTest, DefaultsAndRecords)
{
    // The capture has to exist before the calls whose log lines are looked up later.
    engine::LogCapture capture;
    // 25 is above 20, so the default 15 takes its place, and a usable default leaves no error.
    const auto fallback =
        ValidatorHelper::ValidateValue("25", DynamicValue(15), Dec("10"), Dec("20"), 0, 0, In(I::setToDefaultValue));
    EXPECT_EQ(fallback.Value, "15");
    EXPECT_TRUE(fallback.Error.empty());

    // A default that is a command string is handed back as it stands instead of being read as a
    // number, and the log tells of it.
    const auto command =
        ValidatorHelper::ValidateValue("25", DynamicValue("CMD:name=x"), Dec("10"), Dec("20"), 0, 0, In(I::setToDefaultValue));
    EXPECT_EQ(command.Value, "CMD:name=x");
    EXPECT_TRUE(Logged(capture, "data Default Value is not reed from attribute read and pass attribute default value from "
                                "default value cmd string CMD:name=x"));

    // Without a record there is nothing to check against, so the value passes through and the
    // error text is the only sign of it.
    const auto none = ValidatorHelper::ValidateValue("abc", nullptr);
    EXPECT_EQ(none.Value, "abc");
    EXPECT_EQ(none.Error, "No macrotype");
    EXPECT_EQ(ValidatorHelper::ValidateTextValue("abc", nullptr).Error, "No macrotype");

    // A record without limits of its own passes everything and tidies numbers to 4 decimals at most.
    ControlPropertyMacrotypeData record;
    EXPECT_EQ(ValidatorHelper::ValidateValue("007.50", &record).Value, "7.5");
    EXPECT_EQ(ValidatorHelper::ValidateValue("1.234567", &record).Value, "1.234567");
    // From here the record has an upper limit and refuses what exceeds it: 101 is over 100. The
    // check below asks whether the optional is empty, not what it holds.
    record.RangeHighest = Dec("100");
    record.OutOfRangeInstruction = In(I::fail);
    EXPECT_FALSE(ValidatorHelper::ValidateValue("101", &record).Value);
}

struct TextCase {
    const char* value;
    // Counted in UTF-16 units, not bytes. Zero means no limit, so "abcdef" passes even under fail.
    int length;
    int instruction;
    std::optional<std::string> expected;
    const char* error;
};

TEST(ValidatorTextTest, CutsByInstructionInUtf16Units)
{
    // Here ltrim keeps the start and rtrim the end, the reverse of the numeric table, where ltrim
    // turns 12345 into 345. The last three units of é, emoji, a, b would begin with half of the
    // emoji, so rtrim to 3 drops that half too and leaves "ab". The literals are split before "ab"
    // because a and b are hex digits and would otherwise be read as part of the \x80 escape.
    const TextCase cases[] = {
        {"abcdef", 4, In(I::rtrim), "cdef", ""},
        {"abcdef", 4, In(I::ltrim), "abcd", ""},
        {"abcdef", 4, In(I::pass), "abcdef", ""},
        {"abcdef", 4, In(I::fail), std::nullopt, "string value length 6 more than max length allowed 4"},
        {"abcdef", 4, In(I::setToDefaultValue), std::nullopt,
         "default value is not defined for a text caption string length 6 length 4  value abcdef"},
        {"abcdef", 4, 7, "abcdef", "Unknown instruction 7 to set string value more than max length 4"},
        {"abcd", 4, In(I::fail), "abcd", ""},
        {"abcdef", 0, In(I::fail), "abcdef", ""},
        {"abcdef", std::numeric_limits<int>::max(), In(I::fail), "abcdef", ""},
        {"", 4, In(I::pass), std::nullopt, "early out null output"},
        // é is one unit, the emoji a surrogate pair: 5 units; a pair is never split.
        {"\xC3\xA9\xF0\x9F\x98\x80" "ab", 4, In(I::fail), std::nullopt, "string value length 5 more than"},
        {"\xC3\xA9\xF0\x9F\x98\x80" "ab", 3, In(I::ltrim), "\xC3\xA9\xF0\x9F\x98\x80", ""},
        {"\xC3\xA9\xF0\x9F\x98\x80" "ab", 4, In(I::rtrim), "\xF0\x9F\x98\x80" "ab", ""},
        {"\xC3\xA9\xF0\x9F\x98\x80" "ab", 3, In(I::rtrim), "ab", ""},
    };
    for (const auto& c : cases) {
        const auto result = ValidatorHelper::ValidateTextValue(c.value, DynamicValue(), c.length, c.instruction);
        EXPECT_EQ(result.Value, c.expected) << c.value << " under " << c.instruction;
        EXPECT_TRUE(result.Error.starts_with(c.error)) << c.value << ": " << result.Error;
        EXPECT_EQ(result.Error.empty(), std::string_view(c.error).empty()) << c.value << ": " << result.Error;
    }
    // A boolean default is turned into text with a capital letter, "True".
    EXPECT_EQ(ValidatorHelper::ValidateTextValue("abcdef", DynamicValue(true), 4, In(I::setToDefaultValue)).Value, "True");
}

// A data folder of the test's own, set before anything asks for it.
struct TemporaryDataFolder {
    // The process id keeps test processes that run at the same time out of each other's folder.
    TemporaryDataFolder() : path(std::filesystem::temp_directory_path() / ("pva-validator-" + std::to_string(::getpid())))
    {
        // Process ids are reused, so a folder left by an earlier run is emptied first; old records
        // would upset the counts.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        engine::DataFolder::SetPath(path);
    }
    ~TemporaryDataFolder()
    {
        // The overload with an error code does not throw on a failed removal, and an exception
        // leaving a destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

// The desktop's error records, as the cache keeps them while no link is up.
class ValidatorReportTest : public ::testing::Test {
protected:
    // The body runs after all members are built, so this first frame already sees the complete set
    // of services.
    ValidatorReportTest() { scheduler_.RunFrame(); }

    // Disposes the cache before reading its file through a separate LogCacheFile, so call it last
    // in a test. If nothing can be read the list is empty, and the caller's size check fails
    // instead of an access to a missing value.
    std::vector<PVA::Core::LogCacheData> Records()
    {
        cache_.Dispose();
        return PVA::Core::LogCacheFile(cache_.GetCacheFilePath()).Read().value_or(std::vector<PVA::Core::LogCacheData>{});
    }

    // Member order matters: the folder is set before the services below are built and removed only
    // after they are destroyed. The clock likewise precedes the scheduler and loggers that take
    // it.
    TemporaryDataFolder folder_;
    engine::ManualClock clock_;
    engine::Scheduler scheduler_{clock_};
    PVA::Core::Services::ApplicationLogger logger_{clock_};
    PVA::Core::PvwLogCacheService cache_{logger_, scheduler_};
    PVA::Core::Services::NetworkLogger networkLogger_{clock_, cache_};
};

TEST_F(ValidatorReportTest, RefusalsAndMissingDefaultsRaisePPRecords)
{
    ValidatorHelper::ValidateValue("5", DynamicValue(), Dec("10"), Dec("20"), 0, 0, In(I::fail));
    ValidatorHelper::ValidateTextValue("abcdef", DynamicValue(), 4, In(I::setToDefaultValue));
    ValidatorHelper::ValidateValue("25", DynamicValue(), Dec("10"), Dec("20"), 0, 0, In(I::pass));  // no report
    const auto records = Records();
    // Fatal, because the lines below index into the list. The exact count also proves that the
    // clamped third call added no record.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].errorCode, "PP");
    EXPECT_EQ(records[0].message, "numeric 10 outofrange 10 to 20 set to fail ");
    EXPECT_EQ(records[1].errorCode, "PP");
    EXPECT_EQ(records[1].message, "default value is not defined for a text caption string length 6 length 4  value abcdef");
}

TEST(DecimalTest, ParsesEveryNumberStyleAndKeepsTheScale)
{
    EXPECT_EQ(Dec("1,000.50").ToString(), "1000.50");
    // Parentheses and a trailing minus both mean a negative number.
    EXPECT_EQ(Dec(" (12.5) ").ToString(), "-12.5");
    EXPECT_EQ(Dec("3-").ToString(), "-3");
    EXPECT_EQ(Dec("1.5e2").ToString(), "150");
    // Zero loses its sign but keeps its two decimals.
    EXPECT_EQ(Dec("-0.00").ToString(), "0.00");
    EXPECT_EQ(Dec("-9223372036854775808").ToString(), "-9223372036854775808");
    EXPECT_EQ(Decimal::FromDouble(12.349)->ToString(), "12.349");
    // Refused text gives an empty result, not zero. "1e40" is well formed but too large.
    EXPECT_FALSE(Decimal::Parse("1.2.3"));
    EXPECT_FALSE(Decimal::Parse("+{5}"));
    EXPECT_FALSE(Decimal::Parse("(5"));
    EXPECT_FALSE(Decimal::Parse("1e40"));
    // Comparison goes by value, although the two differ in scale and print differently.
    EXPECT_EQ(Dec("1.50"), Dec("1.5"));
    EXPECT_LT(Dec("-2"), Dec("-1.99"));
    EXPECT_GT(Dec("0.0000000000000000000000000001"), Dec("0"));
    EXPECT_EQ(Dec("12.349").Truncate(2).ToString(), "12.34");
    // Cutting goes towards zero: rounding down would give -0.02 here.
    EXPECT_EQ(Dec("-0.019").Truncate(2).ToString(), "-0.01");
}

} // namespace
