// The support dialog in its dialog state, posting to a web API on loopback: the image limits, the
// duplicate test by content, unique entry names in the archive, the form without secrets, and the
// visible refusals (no support address, a message still sending, empty message, bad address).
#include "network/analytics/LoopbackHttpServer.h"

#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "link/transport/LinkTestSupport.h"
#include "menus/dialogs/AttachmentZipper.h"
#include "menus/dialogs/ImagesFromGalleryCollection.h"
#include "menus/dialogs/SupportDialogMenuController.h"
#include "menus/dialogs/SupportMessageDialogMenuView.h"
#include "menus/dialogs/SupportMessageSender.h"
#include "network/analytics/RemoteServer.h"
#include "presentation/images/AssetDataFileHelper.h"
#include "shell/dialogs/DialogMenuSendSupportState.h"
#include "shell/states/DialogMenuStateController.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/input/UiInputField.h"
#include "engine/media/TextureCodec.h"
#include "engine/device/LinuxDevice.h"
#include "foundation/android/AndroidBridge.h"
#include "foundation/android/AndroidCallbackReceiver.h"
#include "support/ScriptedGallery.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <cctype>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace SupportDialogTest {
namespace {

using PVA::GUI::DialogMenuStateType;
using Controller = PVA::GUI::SupportDialogMenuController;
using Sender = PVA::GUI::SupportMessageSender;

// A picked image made without a file: a 2 x 2 texture whose 16 bytes (4 pixels of 4 channels) all
// hold `shade`. Two pictures therefore have equal pixels exactly when their shades match, whatever
// their names and sizes. `fileSize` is only a number beside the texture, so a case can claim
// megabytes without allocating them.
PVA::GUI::LoadTextureResult Picture(const std::string& name, std::uint8_t shade, std::int32_t fileSize = 1000)
{
    auto texture = std::make_shared<engine::Texture>();
    texture->width = 2;
    texture->height = 2;
    texture->rgba.assign(16, shade);
    texture->name = name;
    return {texture, fileSize};
}

// Lists the entry names in archive order, reading the zip straight from memory. Bytes that do not
// open as an archive give an empty list, which then fails the caller's comparison with the
// expected names.
std::vector<std::string> EntryNames(const std::string& zipBytes)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer owned by the string; with 1 libzip would free memory it never
    // allocated. The string has to stay alive until the archive is closed.
    zip_source_t* source = zip_source_buffer_create(zipBytes.data(), zipBytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    std::vector<std::string> names;
    if (!archive) {
        return names;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        // Copied into a std::string at once, because the pointer belongs to the archive and dies
        // with it.
        names.emplace_back(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0));
    }
    // Closes without writing anything back and releases the source along with the archive.
    zip_discard(archive);
    return names;
}

class SupportDialogTest : public ::testing::Test {
protected:
    // Builds the chain in the order its parts need each other: the loopback server first, because
    // its URL goes into the settings, then the remote server, the view, and the controller that
    // takes both. Tests that expect no post pass an empty script. A null `pick` suits tests that
    // hand their images straight to the controller.
    void Start(std::vector<analyticstest::LoopbackHttpServer::Answer> script, bool withAddress = true, Controller::PickImage pick = nullptr)
    {
        http_ = std::make_unique<analyticstest::LoopbackHttpServer>(std::move(script));
        PVA::Network::RemoteServerSettings settings;
        // Without an address the loopback server still listens, so a test can show that no request
        // reached it.
        settings.WebApiUrl = withAddress ? http_->Url("/api/index.php") : std::string();
        // Measured on the harness clock. StepUntil moves that clock by 1 ms per turn and sleeps at
        // least 1 ms of real time, so a 10 s wait adds about 10 s at most, far from 600.
        settings.RequestTimeout = std::chrono::seconds(600);
        server_ = std::make_unique<PVA::Network::RemoteServer>(harness_.GetScheduler(), settings, [] { return PVA::Network::AnalyticsData::Device{}; });
        view_ = &PVA::GUI::SupportMessageDialogMenuView::Build(harness_.GetScene(), harness_.RootCanvas());
        controller_ = std::make_unique<Controller>(*view_, dialogs_, server_.get(), std::move(pick));
        // The factory dereferences view_ and controller_ when it runs, so both are set before it
        // is registered.
        dialogs_.AddState(DialogMenuStateType::Support, [this] {
            return std::make_unique<PVA::GUI::DialogMenuSendSupportState>(view_->LayerParts(), dialogs_, *controller_, nullptr);
        });
        harness_.Step();
        Open();
    }
    // Also used to reopen the dialog after a send has closed it. A failed ASSERT returns from this
    // helper only: the failure is recorded, but the calling test goes on.
    void Open()
    {
        dialogs_.SetState(DialogMenuStateType::Support);
        harness_.Step(10);
        ASSERT_EQ(dialogs_.CurrentType(), DialogMenuStateType::Support);
    }
    // Fills both fields and presses accept. The ten frames let the dialog change its state; they
    // do not wait for the network, so a test that needs the request follows up with StepUntil.
    void Send(const std::string& message, const std::string& email)
    {
        view_->_supportMessageInput->SetText(message);
        view_->_emailInput->SetText(email);
        view_->_acceptButton->OnClick.Invoke();
        harness_.Step(10);
    }
    // The condition is read after a frame has run, so work queued before the call gets at least
    // one step. The result tells whether the condition was met within ten real seconds, and
    // callers assert on it.
    bool StepUntil(const std::function<bool()>& condition)
    {
        // Frames of a millisecond each with a millisecond of real time for the loopback traffic, so
        // the request's time-out on the manual clock stays far off.
        return chaintest::WaitUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                harness_.Step(1, std::chrono::milliseconds(1));
                return condition();
            },
            std::chrono::seconds(10));
    }

    // Declared first because the device, the binding and the dialogs take its scheduler. Members
    // are destroyed in reverse order, so the harness outlives them all.
    engine::SceneHarness harness_;
    // The desktop's device reads a picked photo's orientation from its file, as a phone does.
    engine::LinuxDevice device_{harness_.GetScheduler(), {}};
    // Publishes the scheduler and the device process-wide for the length of one test and clears
    // both afterwards. It stands after device_, so the bridge is cleared before the device is
    // destroyed, and the next test starts with neither set.
    struct DeviceBinding {
        explicit DeviceBinding(engine::Scheduler& scheduler, engine::IDevice& device)
        {
            engine::Scheduler::SetCurrent(&scheduler);
            PVA::Core::AndroidBridge::SetDevice(&device);
        }
        ~DeviceBinding()
        {
            PVA::Core::AndroidBridge::SetDevice(nullptr);
            engine::Scheduler::SetCurrent(nullptr);
        }
    } binding_{harness_.GetScheduler(), device_};
    // Stands after the binding, so it is built with the bridge already set and destroyed before
    // the bridge is cleared.
    PVA::Core::AndroidCallbackReceiver receiver_{device_};
    PVA::GUI::DialogMenuStateController dialogs_{harness_.GetScheduler()};
    std::unique_ptr<analyticstest::LoopbackHttpServer> http_;
    // Declared before controller_, which receives it as a raw pointer and is therefore destroyed
    // first.
    std::unique_ptr<PVA::Network::RemoteServer> server_;
    // Not owned here, and null until Start has run.
    PVA::GUI::SupportMessageDialogMenuView* view_ = nullptr;
    std::unique_ptr<Controller> controller_;
    std::vector<std::string> toasts_;
    // Declared after toasts_, so the subscription ends before the vector it writes to. It listens
    // from construction on, which means a toast raised during Start counts too.
    engine::Subscription listening_ = PVA::Core::Signals::CreateToastEvent::SubscribeToken(
        [this](const PVA::Core::Signals::CreateToastEventSignalData& data) { toasts_.push_back(data.Message); });
};

// One controller takes all the pictures in turn, so later cases depend on earlier ones: the copy
// is refused only because its original was attached just before.
TEST_F(SupportDialogTest, ImagesAreRefusedOverTheLimitsAndTheSamePictureIsFoundByItsPixels)
{
    Start({});
    // 4,194,304 bytes. The limit itself is refused and one byte less is accepted.
    const std::int32_t fourMegabytes = 4 * 1048576;
    struct Case {
        PVA::GUI::LoadTextureResult image;
        const char* refusal; // null: attached
    };
    // The third picture differs from the second in name and size but shares shade 2, so neither
    // takes part in the comparison. The fourth repeats a name with new pixels and is attached. Two
    // pictures remain.
    const std::vector<Case> cases{
        {Picture("big.png", 1, fourMegabytes), Controller::TooLargeText},
        {Picture("almost.png", 2, fourMegabytes - 1), nullptr},
        {Picture("copy-of-almost.jpg", 2), Controller::SameImageText},
        {Picture("almost.png", 3), nullptr},
    };
    for (const auto& c : cases) {
        toasts_.clear();
        controller_->OnImageArrived(c.image);
        EXPECT_EQ(toasts_, c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{}) << c.image.Texture->name;
    }
    ASSERT_EQ(controller_->Images()->ImagesCount(), 2u);
    EXPECT_EQ(view_->AttachmentRows(), 2u);
    // Shades from 10 upwards are all new next to the attached 2 and 3. They have to be: a picture
    // refused as a duplicate would not raise the count this loop waits for.
    for (std::uint8_t shade = 10; controller_->Images()->ImagesCount() < Controller::MaxImages; ++shade) {
        controller_->OnImageArrived(Picture("p.png", shade));
    }
    toasts_.clear();
    // The limit is checked twice: when the button is pressed, before any picker is needed (there
    // is none here), and again when an image arrives. Shade 99 is unused, so the second refusal
    // comes from the count.
    view_->_attachImageButton->OnClick.Invoke();
    controller_->OnImageArrived(Picture("eighth.png", 99));
    EXPECT_EQ(toasts_, (std::vector<std::string>{Controller::TooManyText, Controller::TooManyText}));
    EXPECT_EQ(controller_->Images()->ImagesCount(), Controller::MaxImages);
    controller_->Images()->GetImages();
    // The number goes before the extension and counts per name: the second "almost.png" becomes
    // "almost (2).png" and the fifth "p.png" becomes "p (5).png". The first of each name stays as
    // it is.
    EXPECT_EQ(PVA::GUI::AttachmentZipper::UniqueNames(controller_->Images()->GetImages()),
              (std::vector<std::string>{"almost.png", "almost (2).png", "p.png", "p (2).png", "p (3).png", "p (4).png", "p (5).png"}));
}

TEST_F(SupportDialogTest, WithoutAGalleryTheAttachButtonSaysThereIsNone)
{
    // GalleryPicker gives an empty function when the device has no gallery. The test checks this
    // first, since with a real picker the button would not have to refuse.
    ASSERT_FALSE(Controller::GalleryPicker()) << "no gallery on the device";
    Start({}, true, Controller::GalleryPicker());
    view_->_attachImageButton->OnClick.Invoke();
    EXPECT_EQ(toasts_, std::vector<std::string>{Controller::NoGalleryText});
}

TEST_F(SupportDialogTest, TheAttachButtonPicksFromTheDevicesGallery)
{
    // Has to exist before GalleryPicker is asked; without it the picker comes back empty, as in
    // the test above.
    pva_test::ScriptedGallery gallery;
    Start({}, true, Controller::GalleryPicker());
    const auto file = pva_test::UniqueTempPath("support-attachment.png");
    engine::Texture picture{2, 2, std::vector<std::uint8_t>(16, 200), "a"};
    const auto png = engine::TextureCodec::EncodeToPng(picture);
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before its path is handed over.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.bytes.data()), static_cast<std::streamsize>(png.bytes.size()));

    view_->_attachImageButton->OnClick.Invoke();
    ASSERT_EQ(gallery.open.size(), 1u) << "the gallery opens";
    gallery.Choose("");
    EXPECT_EQ(controller_->Images()->ImagesCount(), 0u) << "a cancelled pick attaches nothing";
    // A cancelled pick must leave the button usable, so it is pressed a second time.
    view_->_attachImageButton->OnClick.Invoke();
    gallery.Choose(file.string());
    EXPECT_TRUE(StepUntil([&] { return controller_->Images()->ImagesCount() == 1u; })) << "the picked picture is attached";
    EXPECT_TRUE(toasts_.empty());
    // Removed only after the wait, because the picture is read from this file some frames after
    // the choice.
    std::filesystem::remove(file);
}

TEST_F(SupportDialogTest, AMessagePostsItsFormWithTheArchiveAndNoSecretAndTheDialogCloses)
{
    Start({{"200 OK", "{}"}});
    controller_->OnImageArrived(Picture("shot.png", 5));
    controller_->OnImageArrived(Picture("shot.png", 6));
    // Shows that the archive exists before the send, so a missing file part below would be the
    // post's doing. Building it here does not use the pictures up: the post still carries both.
    ASSERT_FALSE(controller_->Images()->GetAttachmentsAsZip().empty());
    Send("The slider sticks", "  me@example.com ");
    EXPECT_EQ(dialogs_.CurrentType(), DialogMenuStateType::Default) << "closed once handed over";
    ASSERT_TRUE(StepUntil([&] { return http_->Count() == 1; })) << ::testing::PrintToString(toasts_);
    const auto request = http_->Requests().front();
    EXPECT_EQ(request.path, "/api/index.php");
    // Find gives null for a part that is not there, so the test stops here instead of
    // dereferencing it.
    ASSERT_NE(request.Find("SupportRequestBody"), nullptr);
    EXPECT_EQ(request.Find("SupportRequestBody")->value, "The slider sticks");
    // Typed with spaces on both sides, posted without them.
    EXPECT_EQ(request.Find("SupportRequestCustomerEmail")->value, "me@example.com");
    // The archive is recognised as the part that has a file name, whatever the part itself is
    // called.
    const auto file = std::find_if(request.parts.begin(), request.parts.end(), [](const auto& part) { return part.fileName.has_value(); });
    ASSERT_NE(file, request.parts.end());
    EXPECT_EQ(EntryNames(file->value), (std::vector<std::string>{"shot.png", "shot (2).png"}));
    // Fields that could carry a secret are present, as the web API expects them, but empty.
    for (const auto& part : request.parts) {
        std::string name = part.name;
        // Lower-casing lets one spelling match any capitals, so "UserToken" would be caught by
        // "token". The unsigned char parameter matters: std::tolower is undefined for negative
        // values.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (const char* secret : {"token", "password", "secret", "auth", "key"}) {
            if (name.find(secret) != std::string::npos) {
                EXPECT_EQ(part.value, "") << part.name;
            }
        }
    }
}

TEST_F(SupportDialogTest, EveryRefusalIsShownAndKeepsWhatTheUserEntered)
{
    // The `true` makes the web API hold its answer back, which keeps the first message in sending
    // for the second half of the test.
    Start({{"200 OK", "{}", true}});
    struct Case {
        const char* message;
        const char* email;
        const char* refusal;
    };
    // The first row is wrong in both fields and is refused for its message, so the message is
    // checked before the address. In the second a valid address stands inside other words, which
    // is not enough: the whole text has to be an address.
    const std::vector<Case> cases{
        {"", "not an address", Sender::EmptyMessageText},
        {"Help", "write to me@example.com", Sender::InvalidAddressText},
    };
    for (const auto& c : cases) {
        toasts_.clear();
        Send(c.message, c.email);
        EXPECT_EQ(toasts_, std::vector<std::string>{c.refusal});
        EXPECT_EQ(dialogs_.CurrentType(), DialogMenuStateType::Support);
        EXPECT_EQ(view_->_emailInput->GetText(), c.email);
        EXPECT_EQ(http_->Count(), 0u);
    }
    controller_->OnImageArrived(Picture("a.png", 1));
    // An empty address is accepted, so the customer's address is optional.
    Send("First", "");
    ASSERT_TRUE(StepUntil([&] { return http_->Count() == 1; })) << "the first is held by the web API";
    Open();
    controller_->OnImageArrived(Picture("b.png", 2));
    toasts_.clear();
    // The refusal leaves the dialog open with its text, so the user can send again once the first
    // message is done.
    Send("Second", "");
    EXPECT_EQ(toasts_, std::vector<std::string>{Sender::BusyText}) << "refused while the first is sending";
    EXPECT_EQ(dialogs_.CurrentType(), DialogMenuStateType::Support);
    EXPECT_EQ(view_->_supportMessageInput->GetText(), "Second");
}

TEST_F(SupportDialogTest, WithoutASupportAddressNothingIsSentAndTheDialogSaysSo)
{
    Start({}, false);
    controller_->OnImageArrived(Picture("a.png", 1));
    Send("Help", "");
    EXPECT_EQ(toasts_, std::vector<std::string>{Sender::NoAddressText});
    EXPECT_EQ(dialogs_.CurrentType(), DialogMenuStateType::Support);
    // Ten further frames give a delayed post the chance to show up before the count is read.
    harness_.Step(10);
    EXPECT_EQ(http_->Count(), 0u);
    view_->_screenBlocker->OnClick.Invoke();
    harness_.Step(10);
    EXPECT_EQ(dialogs_.CurrentType(), DialogMenuStateType::Support) << "a tap outside keeps it open";
    // Cancel closes the dialog even with an unsent message in it, unlike the tap outside.
    view_->_cancelButton->OnClick.Invoke();
    harness_.Step(10);
    EXPECT_EQ(dialogs_.CurrentType(), DialogMenuStateType::Default);
}


// A PNG file of the texture with an EXIF block whose orientation tag is `orientation`.
std::vector<std::uint8_t> PngWithOrientation(const engine::Texture& picture, std::uint16_t orientation)
{
    auto png = engine::TextureCodec::EncodeToPng(picture).bytes;
    // Little-endian TIFF, one IFD entry: tag 0x0112, SHORT, count 1.
    const std::vector<std::uint8_t> tiff{'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0, 0x12, 0x01, 3, 0, 1, 0, 0, 0,
                                         static_cast<std::uint8_t>(orientation), 0, 0, 0, 0, 0, 0, 0};
    // A PNG chunk is length, type, data and checksum. The length counts the data alone, 26 bytes
    // here, so its three upper bytes are 0.
    std::vector<std::uint8_t> chunk{0, 0, 0, static_cast<std::uint8_t>(tiff.size()), 'e', 'X', 'I', 'f'};
    chunk.insert(chunk.end(), tiff.begin(), tiff.end());
    // The checksum covers type and data but not the length, hence the 4 bytes skipped: 30 of the
    // chunk's 34 so far.
    const auto crc = crc32(0, chunk.data() + 4, static_cast<uInt>(chunk.size() - 4));
    // PNG stores numbers with the high byte first, unlike the little-endian block inside the
    // chunk.
    chunk.insert(chunk.end(), {static_cast<std::uint8_t>(crc >> 24), static_cast<std::uint8_t>(crc >> 16), static_cast<std::uint8_t>(crc >> 8),
                               static_cast<std::uint8_t>(crc)});
    // 8 bytes of signature and 25 of IHDR (4 length, 4 type, 13 data, 4 checksum) put the chunk at
    // byte 33, ahead of the pixel data.
    png.insert(png.begin() + 8 + 25, chunk.begin(), chunk.end()); // after the signature and IHDR
    return png;
}

TEST_F(SupportDialogTest, APickedPhotoIsTurnedUprightFromItsOrientation)
{
    pva_test::ScriptedGallery gallery;
    Start({}, true, Controller::GalleryPicker());
    // 4 x 2, only the upper-left pixel red; a photo taken turned: orientation 6 (a quarter turn
    // clockwise to be seen upright), so upright it is 2 x 4 with the red pixel upper-right.
    engine::Texture picture{4, 2, std::vector<std::uint8_t>(32, 0), "turned"};
    // Sets every fourth byte, the alpha, so all 8 pixels are opaque black before the first one
    // gets its red.
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4) {
        picture.rgba[i] = 255;
    }
    picture.rgba[0] = 255;
    const auto file = pva_test::UniqueTempPath("turned.png");
    const auto bytes = PngWithOrientation(picture, 6);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    view_->_attachImageButton->OnClick.Invoke();
    gallery.Choose(file.string());
    ASSERT_TRUE(StepUntil([&] { return controller_->Images()->ImagesCount() == 1u; }));
    const auto& attached = *controller_->Images()->GetImages().front()->AttachmentImage;
    EXPECT_EQ(attached.width, 2);
    EXPECT_EQ(attached.height, 4);
    // Row 0, column 1 of a picture 2 wide is byte 4. Left unturned, the red would still be at byte
    // 0; turned the wrong way it would be lower-left, at byte 24.
    EXPECT_EQ(attached.rgba[(0 * 2 + 1) * 4], 255) << "upper-right is red";
    EXPECT_EQ(attached.rgba[0], 0) << "upper-left is not";
    std::filesystem::remove(file);
}

TEST_F(SupportDialogTest, AMessageWithoutPicturesIsPostedOnceAndItsTextIsKeptUntilThePostSucceeds)
{
    // The web API refuses the first post and takes the second; the user sends, reopens, sends again.
    Start({{"503 Service Unavailable", "{}"}, {"200 OK", "{}"}});
    struct Case {
        const char* name;
        bool kept;
    };
    // The rounds match the scripted answers in order: the 503 keeps the text, the 200 lets it go.
    const std::vector<Case> cases{{"refused", true}, {"taken", false}};
    std::size_t posts = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Send("The fader jumps", "me@example.com");
        EXPECT_EQ(dialogs_.CurrentType(), DialogMenuStateType::Default) << "closed once handed over";
        ASSERT_TRUE(StepUntil([&] { return http_->Count() == posts + 1; })) << ::testing::PrintToString(toasts_);
        ++posts;
        const auto request = http_->Requests().back();
        EXPECT_EQ(request.Find("SupportRequestBody")->value, "The fader jumps");
        EXPECT_EQ(request.Find("file"), nullptr) << "no file part without pictures";
        // The server counts a request before its answer has been handled on this side, so whether
        // the text is kept can be read only once sending has ended.
        ASSERT_TRUE(StepUntil([&] { return !server_->IsSendingSupportMessage(); }));
        EXPECT_EQ(controller_->HasUnsentMessage(), c.kept);
        // Extra frames in which an automatic repeat after the 503 would show as another post.
        harness_.Step(10);
        EXPECT_EQ(http_->Count(), posts) << "posted once";
        Open();
        // After the refusal the reopened dialog brings back both fields; after the success both
        // are empty.
        EXPECT_EQ(view_->_supportMessageInput->GetText(), c.kept ? "The fader jumps" : "");
        EXPECT_EQ(view_->_emailInput->GetText(), c.kept ? "me@example.com" : "");
    }
}

} // namespace
} // namespace SupportDialogTest
