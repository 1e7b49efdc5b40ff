/*
 * Puts a back tab at the left edge of the tool bar and shrinks the bar's background to make room.
 * CreateButton does the work for both Enable methods: it rents a tab, adds it to the bar, pins it,
 * narrows the background by the tab's width and draws a line beside it. The line goes away when
 * the tab is disabled, but the width does not come back by itself: RestorePanelWidth has to be
 * called for that.
 */
#include "shell/toolbar/AnchoredToolBarBackButton.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/android/AndroidMetrics.h"
#include "foundation/logging/AppLogger.h"
#include "shell/GuiRect.h"
#include "shell/toolbar/ToolBarController.h"
#include "shell/toolbar/ToolBarControllerUpdater.h"
#include "shell/toolbar/ToolBarTabFactory.h"
#include "shell/toolbar/ToolBarTabView.h"
#include "shell/toolbar/ToolBarView.h"
#include "toolkit/theme/ToolBarUiSettings.h"

namespace PVA::GUI {
namespace {

using Logger = MerrowinLab::Utils::AppLogger;
using Parser = Network::ActionCommandParser;
// Also the key by which the line is found again for removal, so creation and lookup must share it.
constexpr const char* DelimiterName = "Delimiter";

} // namespace

void AnchoredToolBarBackButton::EnableBackButton(const ToolBarUiSettings& settings)
{
    CreateButton(ToolBarTabFactory::ToEditorViewModel(settings.GetToolBarEditorNavigationBackTab()), settings);
}

void AnchoredToolBarBackButton::EnableBackButtonActionButton(const ToolBarUiSettings& settings)
{
    CreateButton(ToolBarTabFactory::ToEditorViewModel(settings.GetToolBarEditorNavigationBackTabOverride(Parser::CommandType::EditControlProperty)),
                 settings);
}

ToolBarTabView* AnchoredToolBarBackButton::CreateButton(std::shared_ptr<ToolBarTabEditor_ViewModel> model, const ToolBarUiSettings& settings)
{
    auto* controller = ToolBarController::Instance();
    if (!controller) {
        return nullptr;
    }
    // Logged before the next line moves the model away.
    Logger::Debug("Create button " + model->ActionCommand().Name);
    auto& tab = controller->TabFactory().RentTabEditor(std::move(model));
    controller->Updater().UpdateToolBarTab(tab);
    controller->Bar().AddTab(tab);
    RepositionTab(tab, settings);
    // Read only after RepositionTab has sized the tab, as the background must give up exactly that
    // width.
    SetToolBarWidth(controller->Bar(), tab.Owner().Transform().GetRect().width);
    AddDelimiter(tab);
    return &tab;
}

void AnchoredToolBarBackButton::RepositionTab(ToolBarTabView& tab, const ToolBarUiSettings& settings)
{
    // Expects a controller instance; CreateButton has checked for one before it calls this.
    auto* controller = ToolBarController::Instance();
    auto& rect = tab.Owner().Transform();
    tab.Owner().SetParent(&controller->Bar().Owner(), false);
    // The tab's top right corner is pinned to the top left corner of the bar's object, so the tab
    // extends leftwards from there. Both anchors are the same point, which makes the size delta
    // the actual size: at density 2 the tab is 200 wide.
    rect.SetPivot({1, 1});
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    rect.SetSizeDelta({100 * Core::AndroidMetrics::Density(), settings.GetToolBarTabHeight()});
    rect.SetAnchoredPosition({0, 0});
    tab.Owner().SetAsLastSibling();
    Logger::Debug("Anchored back tab at child index " + std::to_string(tab.Owner().SiblingIndex()));
}

void AnchoredToolBarBackButton::SetToolBarWidth(ToolBarView& bar, float width)
{
    auto& rect = bar.BackgroundRect();
    // Taking the width off and moving by half of it keeps the right edge in place when the rect is
    // stretched sideways around a centred pivot. For 200, the size delta is -200 and the offset
    // 100: the left edge moves in by 200, the right edge by 0.
    rect.SetSizeDelta({-width, rect.SizeDelta().y});
    rect.SetAnchoredPosition({width / 2, 0});
}

void AnchoredToolBarBackButton::AddDelimiter(ToolBarTabView& tab)
{
    // A tab that still carries a line loses it first, so repeated calls do not stack lines.
    RemoveDelimiterOnDisabled(tab);
    auto& line = GuiRect::Create(tab.GetScene(), DelimiterName, tab.Owner(), {1, 0}, {1, 1}, {0, 0.5F}, {0, 0}, {DelimiterWidth, 0});
    auto& image = line.AddComponent<engine::Image>();
    image.SetColor({89 / 255.0F, 89 / 255.0F, 89 / 255.0F, 123 / 255.0F});
    // The line is decoration and must not catch taps.
    image.SetRaycastTarget(false);
    // The handler has to end its own subscription, which does not exist until Subscribe returns.
    // The shared holder is made first, captured, then filled; emptying it on the first disable
    // also breaks the cycle between holder and handler.
    auto once = std::make_shared<engine::Subscription>();
    *once = tab.OnDisabled.Subscribe([once](ToolBarTabView& disabled) {
        RemoveDelimiterOnDisabled(disabled);
        *once = {};
    });
}

void AnchoredToolBarBackButton::RemoveDelimiterOnDisabled(ToolBarTabView& tab)
{
    // Does nothing when the tab has no line, so it can be called before one is added.
    if (engine::SceneObject* line = tab.Owner().Find(DelimiterName)) {
        tab.GetScene().Destroy(*line);
    }
}

void AnchoredToolBarBackButton::RestorePanelWidth()
{
    auto* controller = ToolBarController::Instance();
    if (!controller) {
        Logger::PrintError("No tool bar panel to restore");
        return;
    }
    auto& rect = controller->Bar().BackgroundRect();
    // Undoes SetToolBarWidth: both horizontal values return to 0 while the height part is kept.
    rect.SetSizeDelta({0, rect.SizeDelta().y});
    rect.SetAnchoredPosition({0, 0});
}

} // namespace PVA::GUI
