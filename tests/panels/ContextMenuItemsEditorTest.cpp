// The context-menu editor's list over the shipped catalogue and the editor's own undo stack: each
// edit is one undo step, and the gateway store follows the list through deletes, moves and undo.
#include "plugins/ContextMenuTestKit.h"

#include "editor/commands/EditorUndoRedoStackService.h"
#include "panels/contextmenu/ContextMenuItemsEditor.h"
#include "plugins/ExistingPluginDistributor.h"
#include "plugins/GatewayParamContextMenuHelper.h"
#include "plugins/GatewayParamValidator.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ContextMenuItemsEditorTest {
namespace {

using namespace PVA::Network;
using PVA::GUI::ContextMenuItemsEditor;

// Fixture that builds the editor over the kit's button and tap action. Tests compare string
// snapshots of the rows and of the stored caption gateways, so a failure shows which of caption,
// slot or uid went wrong.
class ContextMenuItemsEditorTest : public PluginsTest::ContextMenuTest {
protected:
    // The last callback captures this fixture and counts attribute resets in `resets`, so an
    // editor must not outlive the test that made it.
    std::shared_ptr<ContextMenuItemsEditor> Editor(int min, int max)
    {
        return ContextMenuItemsEditor::Make(button, tap, min, max,
                                            {manager, helper, existing, &factory, [](int n) { return "Item " + std::to_string(n); },
                                             [this] { ++resets; }});
    }
    // Rows captioned A, B, C..., each linked to the plugin parameter in its own slot.
    std::shared_ptr<ContextMenuItemsEditor> Linked(const std::vector<std::string>& captions)
    {
        // One row at least and three at most, so callers may pass up to three captions; a fourth
        // would find no row to link.
        auto editor = Editor(1, 3);
        editor->GenerateInitialMenuItems();
        for (std::size_t i = 0; i < captions.size(); ++i) {
            if (i >= editor->Rows().size()) {
                EXPECT_TRUE(editor->Add());
            }
            const auto& row = editor->Rows()[i];
            // Linking is what puts a row into the store: placeholder rows leave it empty, while a
            // linked row holds three gateways (action, caption and icon).
            editor->Link(static_cast<int>(i), Action(row.Uid()), mute.get());
            editor->ChangeCaption(static_cast<int>(i), captions[i]);
        }
        return editor;
    }
    // "caption@index:uid" per row.
    static std::vector<std::string> Rows(const ContextMenuItemsEditor& editor)
    {
        std::vector<std::string> out;
        for (const auto& row : editor.Rows()) {
            out.push_back(row.Caption() + "@" + std::to_string(row.Index()) + ":" + row.Uid());
        }
        return out;
    }
    // "caption-gateway value:control-param uid" of every stored caption gateway, sorted.
    static std::vector<std::string> StoredCaptions()
    {
        std::vector<std::string> out;
        const auto& all = GatewayParamItemWrapperCollection::GatewayParams();
        // A widget with no entry in the map gives an empty list, not a failure.
        if (const auto found = all.find("w1"); found != all.end()) {
            for (const auto& gateway : found->second) {
                if (gateway->IsCaptionContextMenu()) {
                    out.push_back(gateway->Value() + ":" + gateway->ControlParamUid());
                }
            }
        }
        // Sorting frees the comparison from storage order, so expected lists must be written
        // sorted too: A, C, Loud and not A, Loud, C.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Members are built in declaration order and the later ones take the earlier ones as
    // arguments: undo needs container, helper needs validator, existing needs helper. Keep this
    // order.
    engine::Container container;
    PVA::Core::Services::EditorUndoRedoStackService undo{container};
    GatewayParamValidator validator;
    GatewayParamContextMenuHelper helper{validator, manager};
    ExistingPluginDistributor existing{helper, manager, &factory};
    int resets = 0;
};

TEST_F(ContextMenuItemsEditorTest, AControlWithoutEntriesStartsWithMinPlaceholderRowsAndStoresNothing)
{
    const auto editor = Editor(2, 3);
    editor->GenerateInitialMenuItems();
    EXPECT_EQ(Rows(*editor), (std::vector<std::string>{"Item 1@0:cm040001", "Item 2@1:cm040002"}));
    // Two rows grow to the max of three, so the next Add is refused. Neither the initial rows nor
    // an added one is stored or makes an undo step.
    EXPECT_TRUE(editor->Add());
    EXPECT_FALSE(editor->Add()) << "max rows";
    EXPECT_EQ(Stored(), 0u);
    EXPECT_FALSE(undo.CanUndo());
}

TEST_F(ContextMenuItemsEditorTest, DeletingTheSecondOfThreeMovesTheThirdUpAndOneUndoBringsAllBack)
{
    const auto editor = Linked({"A", "B", "C"});
    const auto three = Rows(*editor);
    const auto captions = StoredCaptions();
    // Three linked rows times three gateways.
    ASSERT_EQ(Stored(), 9u);

    // C takes over slot 1 and its uid, so its caption gateway goes from cm040003_ca to
    // cm040002_ca. B's three gateways leave the store: 9 - 3 = 6.
    ASSERT_TRUE(editor->Delete(1));
    EXPECT_EQ(Rows(*editor), (std::vector<std::string>{"A@0:cm040001", "C@1:cm040002"}));
    EXPECT_EQ(StoredCaptions(), (std::vector<std::string>{"A:cm040001_ca", "C:cm040002_ca"}));
    EXPECT_EQ(Stored(), 6u);
    EXPECT_EQ(Pending(), 3u) << "B's gateways are queued for removal on the desktop";
    // A and C are still linked, so the attribute as a whole is not reset.
    EXPECT_EQ(resets, 0);

    undo.Undo();
    EXPECT_EQ(Rows(*editor), three);
    EXPECT_EQ(StoredCaptions(), captions);
    EXPECT_EQ(Stored(), 9u);
    EXPECT_EQ(Pending(), 0u) << "the desktop keeps B";

    undo.Redo();
    EXPECT_EQ(Rows(*editor), (std::vector<std::string>{"A@0:cm040001", "C@1:cm040002"}));
    EXPECT_EQ(StoredCaptions(), (std::vector<std::string>{"A:cm040001_ca", "C:cm040002_ca"}));
}

TEST_F(ContextMenuItemsEditorTest, EachEditIsOneUndoStepThatPutsListAndStoreBack)
{
    struct Case {
        const char* name;
        std::function<void(ContextMenuItemsEditor&)> edit;
        std::vector<std::string> rows;
        std::vector<std::string> captions;
        std::string firstIcon;
    };
    // Index and uid belong to the slot and only the content moves: swapping 0 and 2 takes A from
    // cm040001 to cm040003.
    const std::vector<Case> cases = {
        {"swap", [](auto& e) { e.Swap(0, 2); }, {"C@0:cm040001", "B@1:cm040002", "A@2:cm040003"}, {"A:cm040003_ca", "B:cm040002_ca", "C:cm040001_ca"}, ""},
        {"caption", [](auto& e) { e.ChangeCaption(1, "Loud"); }, {"A@0:cm040001", "Loud@1:cm040002", "C@2:cm040003"},
         {"A:cm040001_ca", "C:cm040003_ca", "Loud:cm040002_ca"}, ""},
        {"icon", [](auto& e) { e.ChangeIcon(0, "speaker"); }, {"A@0:cm040001", "B@1:cm040002", "C@2:cm040003"},
         {"A:cm040001_ca", "B:cm040002_ca", "C:cm040003_ca"}, "speaker"},
        {"delete the last", [](auto& e) { e.Delete(2); }, {"A@0:cm040001", "B@1:cm040002"}, {"A:cm040001_ca", "B:cm040002_ca"}, ""},
    };
    for (const auto& c : cases) {
        // The cases share one fixture and a static store, so both store and undo stack are emptied
        // before the next list is built.
        PluginsTest::StoreGuard::Clear();
        undo.Reset();
        const auto editor = Linked({"A", "B", "C"});
        const auto rows = Rows(*editor);
        const auto captions = StoredCaptions();
        c.edit(*editor);
        EXPECT_EQ(Rows(*editor), c.rows) << c.name;
        EXPECT_EQ(StoredCaptions(), c.captions) << c.name;
        EXPECT_EQ(editor->Rows()[0].IconGateway()->Value(), c.firstIcon) << c.name;
        // Linked leaves undo steps of its own below this edit. Had the edit taken two steps, a
        // single Undo would stop short of the snapshot.
        undo.Undo();
        EXPECT_EQ(Rows(*editor), rows) << c.name;
        EXPECT_EQ(StoredCaptions(), captions) << c.name;
        EXPECT_EQ(editor->Rows()[0].IconGateway()->Value(), "") << c.name;
        EXPECT_EQ(Pending(), 0u) << c.name;
    }
}

TEST_F(ContextMenuItemsEditorTest, DeletingAtMinRowsResetsTheEntryAndTheLastUnlinkResetsTheAttribute)
{
    auto editor = Editor(1, 3);
    editor->GenerateInitialMenuItems();
    editor->Link(0, Action("cm040001"), mute.get());
    editor->ChangeIcon(0, "speaker");
    // The list is already at its min of one row, so Delete succeeds by resetting the row instead
    // of removing it: the caption returns to its placeholder and the link goes. As that was the
    // last link, the reset callback runs once.
    ASSERT_TRUE(editor->Delete(0));
    ASSERT_EQ(editor->Rows().size(), 1u);
    EXPECT_EQ(editor->Rows()[0].Caption(), "Item 1");
    // Read from the row itself, because its gateways have left the store.
    EXPECT_EQ(editor->Rows()[0].IconName(), "speaker") << "a reset keeps the icon";
    EXPECT_FALSE(editor->Rows()[0].HasActionGateway());
    EXPECT_EQ(Stored(), 0u);
    EXPECT_EQ(resets, 1);
    // One step brings back the link and its three gateways.
    undo.Undo();
    EXPECT_TRUE(editor->Rows()[0].HasActionGateway());
    EXPECT_EQ(Stored(), 3u);
}

} // namespace
} // namespace ContextMenuItemsEditorTest
