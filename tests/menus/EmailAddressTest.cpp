// The address test of the e-mail dialogs and the share dialog's hints from the clipboard history.
#include "menus/dialogs/ClipboardEmailsService.h"
#include "menus/dialogs/EmailAddressRule.h"
#include "menus/dialogs/ShareEmailsHintsCreator.h"
#include "menus/dialogs/ShareWidgetDialogMenuView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace EmailAddressTest {
namespace {

using PVA::GUI::EmailAddressRule;

TEST(EmailAddressRuleTest, OnlyOneWholeAddressPassesAndItIsTrimmed)
{
    const struct {
        const char* typed;
        std::optional<std::string> sent;
    } cases[] = {
        {"friend@example.com", "friend@example.com"},
        {"  First.Last+tag@mail.example.co.uk \t", "First.Last+tag@mail.example.co.uk"},
        {"send to friend@example.com", std::nullopt},
        {"friend@example.com, other@example.com", std::nullopt},
        {"friend@example.com\n", "friend@example.com"},
        {"friend@example", std::nullopt},
        {"@example.com", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EmailAddressRule::Checked(c.typed), c.sent) << c.typed;
    }
}

TEST(ShareEmailsHintsTest, TheHintsFitThePartBeforeTheAtAndAreTheFirstFiveDistinct)
{
    std::string input;
    const std::vector<std::string> history{"mail anna@example.com and bob@example.org", "anna@example.com", "joanna@x.io annabel@y.io",
                                           "c1@z.io c2@z.io c3@z.io c4@z.io"};
    // Both sources are lambdas that capture by reference, so each fill reads the input set just
    // before it. One creator serves all cases, so a fill must also replace the hints of the one
    // before.
    PVA::GUI::ShareEmailsHintsCreator hints(PVA::GUI::ClipboardEmailsService([&] { return input; }, [&] { return history; }));
    const struct {
        const char* input;
        std::vector<std::string> hints;
    } cases[] = {
        {"", {"anna@example.com", "bob@example.org", "joanna@x.io", "annabel@y.io", "c1@z.io"}},
        {"@whatever", {"anna@example.com", "bob@example.org", "joanna@x.io", "annabel@y.io", "c1@z.io"}},
        {"anna@other.net", {"anna@example.com", "joanna@x.io", "annabel@y.io"}},
        {"Anna", {}},
        {"zz", {}},
    };
    for (const auto& c : cases) {
        input = c.input;
        hints.FillBufferOfHints();
        EXPECT_EQ(hints.Hints(), c.hints) << c.input;
    }
    // A long address keeps its name and loses its domain to dots; a short one stays whole.
    EXPECT_EQ(PVA::GUI::ShareWidgetDialogMenuView::HintCaption("a.very.long.address@example.com"), "a.very.long.address@...");
    EXPECT_EQ(PVA::GUI::ShareWidgetDialogMenuView::HintCaption("short@x.io"), "short@x.io");
}

} // namespace
} // namespace EmailAddressTest
