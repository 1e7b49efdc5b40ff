// The form dialogs in the composed app, opened as their callers open them: the save offer of the
// editor with its buttons and the back key, and a picture of every dialog and the app settings
// popup in both orientations (build/screenshots/dialogs/).
#include "app/installers/ComposedAppTest.h"
#include "editor/systems/ISaveWidgetDialogPresenter.h"
#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/text/Text.h"
#include "engine/device/FakeDevice.h"
#include "foundation/android/AndroidBridge.h"
#include "foundation/android/AndroidMetrics.h"
#include "foundation/commands/BinaryDialogData.h"
#include "foundation/commands/InfoDialogData.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "network/events/NetworkEvents.h"
#include "menus/dialogs/SaveWidgetDialogMenuView.h"
#include "menus/dialogs/SupportDialogMenuController.h"
#include "presentation/images/AssetDataFileHelper.h"
#include "shell/states/DialogMenuStateController.h"
#include "support/PhonePicture.h"
#include "support/PixelContrast.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/Button.h"

#ifdef PVA_WITH_QT
#include "support/QtEnvironment.h"
#endif

#include <gtest/gtest.h>

#ifdef PVA_WITH_QT
#include <QColor>
#include <QImage>
#endif

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace FormDialogsTest {
namespace {

using PVA::GUI::DialogMenuStateType;

class FormDialogsTest : public pva_test::ComposedAppTest {
protected:
    void SetUp() override
    {
        ComposedAppTest::SetUp();
        picture_ = std::make_unique<pva_test::PhonePicture>(scene_);
        // The icon request is a task on the app's scheduler, as in the running app.
        engine::Scheduler::SetCurrent(&scheduler_);
        PVA::Core::AndroidBridge::SetDevice(&device_);
        Compose();
        Settle();
    }
    void TearDown() override
    {
        ComposedAppTest::TearDown();
        engine::Scheduler::SetCurrent(nullptr);
        PVA::Core::AndroidBridge::SetDevice(nullptr);
        PVA::Core::AndroidMetrics::Reset();
    }
    void Settle()
    {
        for (int i = 0; i < 12; ++i) {
            Frame();
        }
    }
    // A dialog as a user sees it, at rest: half a second, well past its fade of a fifth.
    void AtRest()
    {
        for (int i = 0; i < 30; ++i) {
            Frame();
        }
    }
    PVA::GUI::DialogMenuStateController& Dialogs() { return container_->Resolve<PVA::GUI::DialogMenuStateController>(); }
    engine::SceneObject& Dialog(const char* name) const { return *scene_.FindObject(name); }

    engine::FakeDevice device_;

#ifdef PVA_WITH_QT
    bool Picture(const std::string& name) { return picture_->Save("dialogs", name); }

    // On the support dialog's picture, each attachment chip's remove mark is a drawn cross on the
    // chip's own ground: the chip's colour all round the mark, up to its rounded end, and the
    // cross itself plain against it.
    void ExpectRemoveMarksInsideTheirChips(bool landscape)
    {
        const QImage shot(QString::fromStdString(std::string(PVA_SOURCE_DIR) + "/build/screenshots/dialogs/support-" +
                                                 (landscape ? "landscape" : "portrait") + ".png"));
        ASSERT_FALSE(shot.isNull());
        const auto pixel = [&](float x, float y) { return QColor(shot.pixel(static_cast<int>(x), shot.height() - 1 - static_cast<int>(y))); };
        int chips = 0;
        for (const auto* remove : scene_.FindObject("SupportMessageDialogMenu")->GetComponentsInChildren<PVA::GUI::Button>()) {
            if (remove->Owner().Name() != "Remove" || !remove->Owner().ActiveInHierarchy()) {
                continue;
            }
            ++chips;
            const auto chip = remove->Owner().Parent()->Transform().GetWorldCorners();
            const auto box = remove->Owner().Transform().GetWorldCorners();
            const float middle = (box[0].y + box[2].y) / 2;
            const float side = box[2].x - box[0].x;
            // The chip's ground left of the mark, and just in from the chip's rounded end.
            const QColor ground = pixel(box[0].x + side * 0.1f, middle);
            const QColor end = pixel(chip[2].x - side * 0.2f, middle);
            EXPECT_LT(pva_test::Contrast(ground, end), 1.1) << "no patch of another colour bites the chip's end";
            EXPECT_LT(pva_test::Contrast(ground, pixel(box[0].x + side / 2, box[2].y - side * 0.1f)), 1.1) << "nor over the mark";
            // The cross's diagonals meet in the target's middle.
            EXPECT_GE(pva_test::Contrast(ground, pixel(box[0].x + side / 2, middle)), 3.0) << "the cross reads on the chip";
        }
        EXPECT_EQ(chips, 3);
    }
#endif
    std::unique_ptr<pva_test::PhonePicture> picture_;
};

TEST_F(FormDialogsTest, TheSaveOfferRunsOnlyTheChosenCallbackAndTheBackKeyRunsNone)
{
    auto* presenter = PVA::Core::Controllers::ISaveWidgetDialogPresenter::Instance();
    ASSERT_NE(presenter, nullptr) << "the editor reaches the save dialog";
    std::vector<std::string> calls;
    PVA::Core::States::SaveWidgetDialogData data;
    data.OnAcceptClick = [&] { calls.push_back("save"); };
    data.OnCancelClick = [&] { calls.push_back("discard"); };
    for (const char* button : {"Menu/Accept", "Menu/Cancel"}) {
        presenter->ShowSaveWidgetDialog(data);
        Settle();
        ASSERT_EQ(Dialogs().CurrentType(), DialogMenuStateType::SaveWidget);
        EXPECT_TRUE(Dialog("SaveWidgetDialogMenu").Find("Menu")->ActiveInHierarchy());
        Dialog("SaveWidgetDialogMenu").Find(button)->GetComponent<PVA::GUI::Button>()->OnClick.Invoke();
        Settle();
        EXPECT_EQ(Dialogs().CurrentType(), DialogMenuStateType::Default) << "each answer closes the dialog before the save's outcome shows";
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"save", "discard"}));
    presenter->ShowSaveWidgetDialog(data);
    Settle();
    PVA::Core::Signals::DeviceBackButtonClickEvent::Invoke();
    Settle();
    Settle();
    EXPECT_EQ(Dialogs().CurrentType(), DialogMenuStateType::Default);
    EXPECT_EQ(calls.size(), 2u) << "the back key runs no callback";
    EXPECT_FALSE(Dialog("SaveWidgetDialogMenu").Find("Menu")->ActiveInHierarchy());
}

#ifdef PVA_WITH_QT
struct ShownDialog {
    const char* name;
    DialogMenuStateType type;
    std::any args;
    const char* root;
};

// Every dialog kind, each with the arguments its callers give.
std::vector<ShownDialog> EveryDialog()
{
    PVA::Core::States::BinaryDialogData simple;
    simple.Type = PVA::Core::States::SimpleDialogType::DeleteWidget;
    PVA::Core::States::InfoDialogData info;
    info.Title = "Widget";
    info.Message = "A widget of 12 controls.|Made on the desktop.";
    info.DefaultClose = false;
    return {
        {"simple", DialogMenuStateType::Simple, simple, "SimpleDialogMenu"},
        {"info", DialogMenuStateType::Info, info, "InfoDialogMenu"},
        {"save-widget", DialogMenuStateType::SaveWidget, PVA::Core::States::SaveWidgetDialogData{}, "SaveWidgetDialogMenu"},
        {"share-widget", DialogMenuStateType::ShareWidget, {}, "ShareWidgetDialogMenu"},
        {"unsubscribe", DialogMenuStateType::Unsubscribe, {}, "UnsubscribeDialogMenu"},
        {"send-to-email", DialogMenuStateType::SendToEmail, {}, "SendToEmailDialogMenu"},
        {"support", DialogMenuStateType::Support, {}, "SupportMessageDialogMenu"},
    };
}

TEST_F(FormDialogsTest, PicturesOfEveryDialogInBothOrientations)
{
    const auto dialogs = EveryDialog();
    for (const bool landscape : {false, true}) {
        scene_.SetScreenSize(landscape ? engine::Vector2{1920, 1080} : engine::Vector2{1080, 1920});
        Settle();
        for (const auto& dialog : dialogs) {
            Dialogs().SetState(dialog.type, dialog.args);
            AtRest();
            ASSERT_EQ(Dialogs().CurrentType(), dialog.type) << dialog.name;
            if (dialog.type == DialogMenuStateType::Support) {
                auto& support = container_->Resolve<PVA::GUI::SupportDialogMenuController>();
                std::uint8_t shade = 0;
                for (const char* name : {"screenshot-of-the-widget.png", "settings.jpg", "third.png"}) {
                    auto texture = std::make_shared<engine::Texture>();
                    texture->width = 1;
                    texture->height = 1;
                    texture->rgba = {++shade, 0, 0, 255};
                    texture->name = name;
                    support.OnImageArrived({texture, 2048});
                }
            }
            EXPECT_TRUE(Picture(std::string(dialog.name) + (landscape ? "-landscape" : "-portrait"))) << dialog.name;
            if (dialog.type == DialogMenuStateType::Support) {
                ExpectRemoveMarksInsideTheirChips(landscape);
            }
            Dialogs().SetState(DialogMenuStateType::Default);
            Settle();
        }
        PVA::Core::Signals::ShowPopupEvent::SignalData popup;
        popup.Type = PVA::Core::Signals::PopupType::AppSettings;
        popup.Show = true;
        PVA::Core::Signals::ShowPopupEvent::Invoke(popup);
        Settle();
        EXPECT_TRUE(Picture(std::string("app-settings") + (landscape ? "-landscape" : "-portrait")));
        popup.Show = false;
        PVA::Core::Signals::ShowPopupEvent::Invoke(popup);
        Settle();
    }
}

// The captions of the shown buttons under a dialog's root, in scene order.
std::vector<std::string> ShownCaptions(const engine::SceneObject& root)
{
    std::vector<std::string> captions;
    for (const auto* button : root.GetComponentsInChildren<PVA::GUI::Button>()) {
        const auto* label = button->Owner().GetComponentInChildren<PVA::GUI::UiLabel>();
        if (button->Owner().ActiveInHierarchy() && label && !label->GetText().empty()) {
            captions.push_back(label->GetText());
        }
    }
    return captions;
}

// A caption in capitals: a word of three letters or more without a small letter ("OK" is a word
// in its own right).
bool InCapitals(const std::string& caption)
{
    int capitals = 0;
    for (const char c : caption + " ") {
        if (std::islower(static_cast<unsigned char>(c))) {
            return false;
        }
        capitals = std::isupper(static_cast<unsigned char>(c)) ? capitals + 1 : capitals;
    }
    return capitals >= 3;
}

// Every dialog and the app settings popup write their answers in one case, as the confirmation
// box does ("Cancel", "Delete"): no caption in capitals beside another in small letters.
TEST_F(FormDialogsTest, EveryDialogsAnswersAreWrittenInTheConfirmationBoxsCase)
{
    const auto check = [this](const std::string& name, const engine::SceneObject& root) {
        const auto captions = ShownCaptions(root);
        EXPECT_FALSE(captions.empty()) << name << " shows its answers";
        for (const auto& caption : captions) {
            EXPECT_FALSE(InCapitals(caption)) << name << ": \"" << caption << "\" is in capitals";
        }
    };
    for (const auto& dialog : EveryDialog()) {
        Dialogs().SetState(dialog.type, dialog.args);
        AtRest();
        ASSERT_EQ(Dialogs().CurrentType(), dialog.type) << dialog.name;
        const auto* root = scene_.FindObject(dialog.root);
        ASSERT_TRUE(root && root->ActiveInHierarchy()) << dialog.name << " is shown";
        check(dialog.name, *root);
        Dialogs().SetState(DialogMenuStateType::Default);
        Settle();
    }
    PVA::Core::Signals::ActionCommandEvent::Invoke(PVA::Core::Signals::ActionCommandEventSignalData({"open_ui_menu", "AppSettings"}, nullptr, ""));
    Settle();
    check("app settings", *scene_.FindObject("AppSettingsPopup"));
    EXPECT_FALSE(InCapitals("OK"));
    EXPECT_TRUE(InCapitals("SHOW LOGS"));
}

// As drawn, the app settings popup's two answers, opened by the app's command: one height, one in
// the primary look (the accent) and one in the secondary, each reading at 4.5:1.
TEST_F(FormDialogsTest, TheAppSettingsPopupsTwoAnswersShareOneHeightOnePrimaryOneSecondary)
{
    PVA::Core::Signals::ActionCommandEvent::Invoke(PVA::Core::Signals::ActionCommandEventSignalData({"open_ui_menu", "AppSettings"}, nullptr, ""));
    Settle();
    ASSERT_TRUE(Picture("app-settings-answers"));
    const auto& window = *scene_.FindObject("AppSettingsPopup")->Find("Window");
    struct Drawn {
        float height;
        QColor ground;
        double text;
    };
    const auto drawn = [&](const char* name) {
        const auto box = window.Find(name)->Transform().GetWorldCorners();
        // Up and down from the middle, near the left edge clear of the caption and the corners.
        const float x = box[0].x + 16;
        const float middle = (box[0].y + box[1].y) / 2;
        const QColor ground = picture_->At({x, middle});
        const auto same = [&](float y) { return pva_test::Contrast(picture_->At({x, y}), ground) < 1.05; };
        float low = middle;
        float high = middle;
        while (low > 0 && same(low - 1)) {
            --low;
        }
        while (high < 3000 && same(high + 1)) {
            ++high;
        }
        return Drawn{high - low + 1, ground, pva_test::ContrastInBox(picture_->Image(), box[0].x, box[0].y, box[2].x, box[2].y)};
    };
    const Drawn logs = drawn("ShowLogs");
    const Drawn close = drawn("Close");
    EXPECT_NEAR(logs.height, close.height, 2.0f) << "one height for both answers";
    const auto primary = [&](const QColor& c) { return pva_test::Contrast(c, close.ground) < 1.05; };
    EXPECT_FALSE(primary(logs.ground)) << "Show logs is drawn apart from the primary Close";
    EXPECT_GE(pva_test::Contrast(logs.ground, close.ground), 2.0) << "the two looks tell apart";
    EXPECT_GT(close.ground.blueF(), close.ground.redF() + 0.3) << "Close in the accent";
    EXPECT_GE(logs.text, 4.5);
    EXPECT_GE(close.text, 4.5);
}

// A form dialog at rest hides the page behind it: where the page has text under the card and the
// card draws nothing of its own, the picture shows the card's colour, in both orientations. The
// dialog is taken at rest: halfway through its fade the page still reads through.
TEST_F(FormDialogsTest, AFormDialogAtRestHidesThePageTextBehindItsCard)
{
    const struct {
        const char* root;
        DialogMenuStateType type;
        std::any args;
    } dialogs[] = {
        {"SaveWidgetDialogMenu", DialogMenuStateType::SaveWidget, PVA::Core::States::SaveWidgetDialogData{}},
        {"ShareWidgetDialogMenu", DialogMenuStateType::ShareWidget, {}},
        {"UnsubscribeDialogMenu", DialogMenuStateType::Unsubscribe, {}},
        {"SendToEmailDialogMenu", DialogMenuStateType::SendToEmail, {}},
        {"SupportMessageDialogMenu", DialogMenuStateType::Support, {}},
    };
    for (const bool landscape : {false, true}) {
        scene_.SetScreenSize(landscape ? engine::Vector2{1920, 1080} : engine::Vector2{1080, 1920});
        Settle();
        for (const auto& dialog : dialogs) {
            const std::string name = std::string(dialog.root) + (landscape ? " landscape" : " portrait");
            Dialogs().SetState(dialog.type, dialog.args);
            AtRest();
            const std::string file = std::string("at-rest-") + dialog.root + (landscape ? "-landscape" : "-portrait");
            ASSERT_TRUE(Picture(file)) << name;
            const QImage shot(QString::fromStdString(std::string(PVA_SOURCE_DIR) + "/build/screenshots/dialogs/" + file + ".png"));
            ASSERT_FALSE(shot.isNull());
            auto& root = Dialog(dialog.root);
            auto* card = root.Find("Menu");
            ASSERT_TRUE(card && card->ActiveInHierarchy()) << name;
            const auto* ground = card->GetComponent<engine::Image>();
            ASSERT_NE(ground, nullptr) << name;
            // What the card draws of its own, and the page's texts, as boxes (y up).
            using Box = std::array<engine::Vector2, 4>;
            std::vector<Box> own, texts;
            card->ForEachInHierarchy([&](engine::SceneObject& object) {
                if (&object != card && object.ActiveInHierarchy() && object.GetComponent<engine::Graphic>()) {
                    own.push_back(object.Transform().GetWorldCorners());
                }
            });
            for (auto* top : scene_.Roots()) {
                top->ForEachInHierarchy([&](engine::SceneObject& object) {
                    const auto* text = object.GetComponent<engine::Text>();
                    if (text && !text->GetText().empty() && object.ActiveInHierarchy() && !object.IsChildOf(root)) {
                        texts.push_back(object.Transform().GetWorldCorners());
                    }
                });
            }
            const auto inside = [](const Box& box, float x, float y) { return x >= box[0].x && x <= box[2].x && y >= box[0].y && y <= box[2].y; };
            const auto corners = card->Transform().GetWorldCorners();
            const float rim = 40; // clear of the rounded corners and the edge's smoothing
            const QColor want = QColor::fromRgbF(ground->GetColor().r, ground->GetColor().g, ground->GetColor().b);
            int checked = 0, wrong = 0;
            std::string first;
            for (float y = corners[0].y + rim; y < corners[2].y - rim; y += 3) {
                for (float x = corners[0].x + rim; x < corners[2].x - rim; x += 3) {
                    const bool mine = std::any_of(own.begin(), own.end(), [&](const Box& b) { return inside(b, x, y); });
                    const bool behind = std::any_of(texts.begin(), texts.end(), [&](const Box& b) { return inside(b, x, y); });
                    if (mine || !behind) {
                        continue;
                    }
                    ++checked;
                    const QColor seen(shot.pixel(static_cast<int>(x), shot.height() - 1 - static_cast<int>(y)));
                    if (std::abs(seen.red() - want.red()) + std::abs(seen.green() - want.green()) + std::abs(seen.blue() - want.blue()) > 3) {
                        if (wrong++ == 0) {
                            first = seen.name().toStdString() + " at " + std::to_string(int(x)) + "," + std::to_string(int(y));
                        }
                    }
                }
            }
            if (const auto* message = card->Find("Message"); message && message->GetComponent<engine::Text>()) {
                // The whole message reads, its last line too (the question the answer buttons answer).
                EXPECT_LE(message->GetComponent<engine::Text>()->PreferredHeight(), message->Transform().GetRect().height) << name;
            }
            EXPECT_GT(checked, 50) << name << ": the page has text behind the card";
            EXPECT_EQ(wrong, 0) << name << ": the page shows through the card in " << wrong << " of " << checked << " points, first " << first
                                << " where the card is " << want.name().toStdString();
            Dialogs().SetState(DialogMenuStateType::Default);
            Settle();
            Settle();
        }
    }
}

// The app settings popup's window, buttons and fields have round corners, as the menus and
// dialogs beside them: the pixel in a corner is not the part's own colour.
TEST_F(FormDialogsTest, TheAppSettingsPopupsButtonsFieldsAndWindowAreRounded)
{
    PVA::Core::Signals::ShowPopupEvent::SignalData popup;
    popup.Type = PVA::Core::Signals::PopupType::AppSettings;
    popup.Show = true;
    PVA::Core::Signals::ShowPopupEvent::Invoke(popup);
    Settle();
    ASSERT_TRUE(Picture("app-settings-corners"));
    const QImage shot(QString::fromStdString(std::string(PVA_SOURCE_DIR) + "/build/screenshots/dialogs/app-settings-corners.png"));
    ASSERT_FALSE(shot.isNull());
    const auto at = [&](float x, float y) { return QColor(shot.pixel(static_cast<int>(x), shot.height() - 1 - static_cast<int>(y))); };
    for (const char* part : {"Window", "Window/ShowLogs", "Window/Close", "Window/ScreenSleepTimeout/Value", "Window/PVWIpAddress/Value"}) {
        const auto* object = scene_.FindObject("AppSettingsPopup")->Find(part);
        ASSERT_NE(object, nullptr) << part;
        const auto box = object->Transform().GetWorldCorners();
        const float middle = (box[0].y + box[2].y) / 2;
        const QColor ground = at(box[0].x + 3, middle); // the left edge's middle, clear of any text
        for (const auto& corner : {std::pair{box[0].x + 1, box[0].y + 1}, std::pair{box[2].x - 2, box[2].y - 2}}) {
            const QColor seen = at(corner.first, corner.second);
            EXPECT_GT(std::abs(seen.red() - ground.red()) + std::abs(seen.green() - ground.green()) + std::abs(seen.blue() - ground.blue()), 12)
                << part << ": a square corner in " << ground.name().toStdString();
        }
    }
    popup.Show = false;
    PVA::Core::Signals::ShowPopupEvent::Invoke(popup);
    Settle();
}
#endif

} // namespace
} // namespace FormDialogsTest
