#include "network/converters/SmallJsonConverter.h"

#include "engine/log/LogCapture.h"
#include "foundation/text/StringExtend.h"
#include "network/NetworkTestKit.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using PVA::Network::SmallJsonConverter;

// Mutations of the kinds that break a text in transit or in a faulty writer.
class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : random_(seed) {}

    std::string Mutate(std::string text)
    {
        const int rounds = 1 + Below(4);
        for (int i = 0; i < rounds && !text.empty(); ++i) {
            const auto at = static_cast<std::size_t>(Below(static_cast<int>(text.size())));
            switch (Below(7)) {
            case 0: text[at] = static_cast<char>(Below(256)); break;
            case 1: text.erase(at, 1 + Below(16)); break;
            case 2: text.insert(at, 1, kTokens[Below(static_cast<int>(kTokens.size()))]); break;
            case 3: text.resize(at); break;
            case 4: text.insert(at, text.substr(at, 1 + Below(64))); break;
            case 5: text.insert(at, std::string(1 + Below(600), Below(2) ? '[' : '{')); break;
            default: text.insert(at, kFragments[Below(static_cast<int>(std::size(kFragments)))]); break;
            }
        }
        return text;
    }

    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

private:
    static constexpr std::string_view kTokens = "{}[]\",:0123456789-.eEtfn\\ ";
    static constexpr const char* kFragments[] = {
        R"("$type":"System.IO.FileInfo",)", R"("GridProps":[5,"x",{}],)", R"("ControlType":"Gizmo",)",
        R"("Position":"0",)",               R"("Children":{},)",          R"("AttributeValue":{"Value":{"$type":1}},)",
        R"(1e999999)",                      R"("\ud800")",                R"(18446744073709551616)"};
    std::mt19937 random_;
};

// Every mutated sample either decodes or is refused with a log line; none crashes or hangs
// (run under AddressSanitizer by the sanitizer build).
TEST(SmallJsonFuzzTest, MutatedSamplesDecodeOrAreRefusedWithALogLine)
{
    const auto plain = NetworkTestKit::Fixture("widget-desktop.json");
    const auto before = SmallJsonConverter::ConvertToSmallJson(SmallJsonConverter::DeserializeWidgetModel(plain));
    Mutator mutator(18);
    engine::LogCapture log;
    int decoded = 0;
    int refused = 0;
    for (int i = 0; i < 10000; ++i) {
        std::string text;
        switch (i % 3) {
        case 0: text = mutator.Mutate(plain); break;
        // Damage to the compressed bytes, and to their Base64 text.
        case 1: text = PVA::Core::StringExtend::ToBase64(mutator.Mutate(NetworkTestKit::Gzip(mutator.Mutate(plain)))); break;
        default: text = mutator.Mutate(PVA::Core::StringExtend::ToBase64(NetworkTestKit::Gzip(plain))); break;
        }
        log.Clear();
        const auto result = SmallJsonConverter::TryDeserializeWidgetModel(text);
        if (result.Ok()) {
            ++decoded;
            // What decoded writes and reads back.
            SmallJsonConverter::DeserializeWidgetModel(SmallJsonConverter::ConvertToSmallJson(*result.Value));
        } else {
            ++refused;
            ASSERT_FALSE(result.Error.empty()) << text;
            ASSERT_FALSE(log.Texts().empty()) << text;
        }
    }
    EXPECT_GT(decoded, 0);
    EXPECT_GT(refused, 0);
    // Decoding keeps no state: the sample still reads as before.
    EXPECT_EQ(SmallJsonConverter::ConvertToSmallJson(SmallJsonConverter::DeserializeWidgetModel(plain)), before);
}

} // namespace
