// The editor's clipboard of controls: copies with new uids, pasted into free places, undone and
// redone through the paste command.
#include "editor/clipboard/ControlTransferService.h"
#include "editor/commands/CloneControlByPasteCommand.h"
#include "editor/controllers/EditorController.h"
#include "editor/controllers/GridController.h"
#include "editor/states/GridState.h"
#include "editor/states/GridStateController.h"
#include "engine/container/Container.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/states/StateManager.h"
#include "foundation/view/IApplicationController.h"
#include "model/contracts/IControlFacade.h"
#include "model/enums/EntityLifetimeState.h"
#include "model/widgets/WidgetTestKit.h"
#include "presentation/grid/GridHelper.h"

#include "editor/EditorTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ControlTransferServiceTest {
namespace {

using EditorTest::QuietGridState;
using EditorTest::StubFacade;

using namespace PVA::Core::Models;
using PVA::Core::Commands::CloneControlByPasteCommand;
using PVA::Core::Services::ControlTransferService;
using ControlPtr = std::shared_ptr<ControlModel>;

// Gives every control it is asked for a facade, so later searches see it as taken.
class FakeEditor final : public PVA::Core::Controllers::EditorController {
public:
    void DeleteControl(const ControlPtr&) override {}
    // Walks the whole tree, since a pasted root brings its children along and each of them needs a
    // facade too.
    void CreateControlFacade(const ControlPtr& control) override
    {
        for (const auto& each : control->GetChildrenAndSelfRecursive()) {
            each->SetFacade(std::make_shared<StubFacade>());
        }
    }
    void Activate(const std::shared_ptr<IWidget>&, bool) override {}
    void LoadWidget(const std::shared_ptr<IWidget>&) override {}
    void UnloadDefaultLayout() override {}
    std::shared_ptr<ILayout> CurrentLayoutModel() const override { return nullptr; }
    std::shared_ptr<IWidget> CurrentWidgetModel() const override { return nullptr; }
};

// Writes down what it is asked to delete and deletes nothing. The transfer service is not handed
// this object, yet the last test finds the dropped clipboard copies in it, so it has to exist
// while the service works.
class DeletionLog final : public PVA::Core::Controllers::IApplicationController {
public:
    void DeleteControl(const ControlPtr& control) override { deleted.push_back(control); }
    std::vector<ControlPtr> deleted;
};

class ControlTransferServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The container is published through a static pointer and holds the grid state controller,
        // so both are in place before SetUp resizes or adds a control. TearDown clears the pointer
        // because the container dies with the fixture.
        container.Bind<PVA::Core::Controllers::GridStateController>().FromInstance(gridStates);
        PVA::Core::StateManager::SetContainer(&container);
        gridStates.SetState(std::make_unique<QuietGridState>());
        mainPanel->ResizeInner({6, 6});
        // Target is a 4x4 grid whose first row starts with source, 2 wide and 1 high, in columns 1
        // and 2. The free places the paste tests expect follow from this layout.
        target = Add(mainPanel, "target", ControlType::Panel, {1, 1}, {4, 4});
        target->ResizeInner({4, 4});
        source = Add(target, "src", ControlType::Panel, {1, 1}, {2, 1});
        Add(source, "kid", ControlType::Label, {1, 1}, {1, 1});
        toasts = PVA::Core::Signals::CreateToastEvent::SubscribeToken([this](const auto& data) { toastTexts.push_back(data.Message); });
    }
    void TearDown() override { PVA::Core::StateManager::SetContainer(nullptr); }

    // Position and size are in cells, counted from 1. The stub facade makes the control count as
    // taken when a place for a paste is searched; without it a paste could land on top. Inner size
    // is left to the caller.
    static ControlPtr Add(const ControlPtr& parent, const std::string& uid, ControlType type, engine::Vector2 position, GSize size)
    {
        auto control = WidgetTest::NewTyped(uid, type);
        ModelTest::Attach(parent, control);
        control->SetParentWidget(parent->GetParentWidget());
        control->Move(position);
        control->OuterSize().SetValue(size);
        control->SetFacade(std::make_shared<StubFacade>());
        return control;
    }
    // Uids come parent first, which the tests rely on when they compare with {src, kid}.
    static std::vector<std::string> UidsOf(const ControlPtr& root)
    {
        std::vector<std::string> uids;
        for (const auto& control : root->GetChildrenAndSelfRecursive()) {
            uids.push_back(control->Uid());
        }
        return uids;
    }

    engine::Container container;
    PVA::Core::Controllers::GridStateController gridStates;
    PVA::GUI::GridHelper helper{nullptr, PVA::GUI::GridSettings{1, {1, 1}, {24, 24}, {4, 4}, {2, 2}}};
    PVA::Core::Controllers::GridController grid{helper};
    FakeEditor editor;
    DeletionLog application;
    std::vector<std::vector<std::string>> unlinked;
    // The unlink callback stores one list of uids for each call, so a test can tell one call for a
    // whole tree from a call per control. It writes to unlinked, declared above it and so already
    // built.
    ControlTransferService transfer{{grid, [this](const ControlTransferService::ControlList& controls) {
                                         std::vector<std::string> uids;
                                         for (const auto& control : controls) {
                                             uids.push_back(control->Uid());
                                         }
                                         unlinked.push_back(uids);
                                     }}};
    std::shared_ptr<WidgetTest::WidgetModel> widget = WidgetTest::NewWidget("w1");
    ControlPtr mainPanel = WidgetTest::AddMainPanel(widget, "main");
    ControlPtr target;
    ControlPtr source;
    std::vector<std::string> toastTexts;
    // Declared last, so it is destroyed before the toastTexts its handler writes to.
    engine::Subscription toasts;
};

TEST_F(ControlTransferServiceTest, PastingTwiceGivesTwoIndependentTreesWithUidsOfTheirOwn)
{
    transfer.CopyControl(source);
    ASSERT_TRUE(transfer.HaveControlsToPaste());
    const auto first = transfer.PasteControl(target);
    const auto second = transfer.PasteControl(target);
    ASSERT_EQ(first.Pasted.size(), 1u);
    ASSERT_EQ(second.Pasted.size(), 1u);
    EXPECT_TRUE(first.Error.empty());

    std::set<std::string> uids;
    // Three trees of two controls each must give six different uids; insert reports false on the
    // first repeat.
    for (const auto& tree : {source, first.Pasted[0], second.Pasted[0]}) {
        for (const auto& uid : UidsOf(tree)) {
            EXPECT_TRUE(uids.insert(uid).second) << uid << " is used twice";
        }
    }
    EXPECT_EQ(UidsOf(source), (std::vector<std::string>{"src", "kid"})) << "the source is left as it was";
    for (const auto& pasted : {first.Pasted[0], second.Pasted[0]}) {
        EXPECT_EQ(pasted->ParentControl(), target);
        EXPECT_EQ(pasted->EntityLifetimeState(), EntityLifetimeState::New);
        ASSERT_EQ(pasted->Children().size(), 1u);
        EXPECT_EQ(pasted->Children()[0]->GetParentWidget(), widget) << "the tree belongs to the target's widget";
    }
    // Columns 1 and 2 of row 1 hold source, so the first 2x1 copy goes to column 3. That fills the
    // four columns, and the second copy drops to the start of row 2, which also shows that the
    // first paste was seen as taken.
    EXPECT_EQ(first.Pasted[0]->Position().Value(), (engine::Vector2{3, 1})) << "the first free place";
    EXPECT_EQ(second.Pasted[0]->Position().Value(), (engine::Vector2{1, 2}));
    EXPECT_EQ(target->Children().size(), 3u);
}

TEST_F(ControlTransferServiceTest, UndoTakesThePastedTreeOutWithItsClonedLinksAndRedoPutsTheSameTreeBack)
{
    transfer.CopyControl(source);
    CloneControlByPasteCommand paste(target, transfer);
    paste.Do();
    ASSERT_EQ(target->Children().size(), 2u);
    // Held across the undo so that the redo can be checked for the same object and not just an
    // equal tree.
    const auto pasted = target->Children()[1];
    const auto pastedUids = UidsOf(pasted);

    paste.Undo();
    EXPECT_EQ(target->Children().size(), 1u);
    // One call with both uids of the clone, its root and its kid.
    EXPECT_EQ(unlinked, (std::vector<std::vector<std::string>>{pastedUids})) << "every control of the tree is unlinked";
    EXPECT_EQ(pasted->Facade(), nullptr);

    paste.Do();
    ASSERT_EQ(target->Children().size(), 2u);
    EXPECT_EQ(target->Children()[1], pasted);
    EXPECT_EQ(UidsOf(target->Children()[1]), pastedUids);
}

TEST_F(ControlTransferServiceTest, PastingIntoAFullPanelSaysSoAndAddsNothing)
{
    // Its single cell is taken by the label, so no free place is left. The failure shows in two
    // ways, an exception for the caller and a toast for the user, and the panel keeps its one
    // child.
    const auto full = Add(mainPanel, "full", ControlType::Panel, {5, 1}, {1, 1});
    full->ResizeInner({1, 1});
    Add(full, "only", ControlType::Label, {1, 1}, {1, 1});
    transfer.CopyControl(source);
    CloneControlByPasteCommand paste(full, transfer);
    EXPECT_THROW(paste.Do(), CloneControlByPasteCommand::PasteFailed);
    EXPECT_EQ(full->Children().size(), 1u);
    EXPECT_EQ(toastTexts, (std::vector<std::string>{"Could not paste control!"}));
}

TEST_F(ControlTransferServiceTest, ATabStripTakesThePasteInItsFirstCell)
{
    const auto tabs = Add(mainPanel, "tabs", ControlType::Tabs, {5, 1}, {2, 2});
    tabs->ResizeInner({2, 2});
    transfer.CopyControl(source);
    const auto result = transfer.PasteControl(tabs);
    ASSERT_EQ(result.Pasted.size(), 1u);
    EXPECT_EQ(result.Pasted[0]->Position().Value(), (engine::Vector2{1, 1}));
}

TEST_F(ControlTransferServiceTest, ANewCopyDropsThePreparedCopiesOfTheLastOne)
{
    const auto other = Add(target, "other", ControlType::Label, {3, 1}, {1, 1});
    transfer.CopyControls({source, other});
    ASSERT_EQ(transfer.Clipboard().size(), 2u);
    // Copies are prepared at copy time, before any paste: the entry already has a parentless clone
    // with a uid of its own, while its records still point at the originals, root first and then
    // kid.
    const auto dropped = transfer.Clipboard()[0].Control;
    EXPECT_NE(dropped->Uid(), "src");
    EXPECT_EQ(dropped->ParentControl(), nullptr);
    EXPECT_EQ(transfer.Clipboard()[0].DataList.size(), 2u) << "one record per control of the tree";
    EXPECT_EQ(transfer.Clipboard()[0].DataList[1].Target->Uid(), "kid");

    transfer.CopyControl(other);
    ASSERT_EQ(transfer.Clipboard().size(), 1u);
    EXPECT_EQ(transfer.Clipboard()[0].Target, other);
    // The first copy covered three controls (src, kid and other), but two deletions are asked for,
    // not one for each control.
    ASSERT_EQ(application.deleted.size(), 2u);
    EXPECT_EQ(application.deleted[0], dropped);
}

} // namespace
} // namespace ControlTransferServiceTest
