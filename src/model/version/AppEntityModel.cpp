/*
 * Compares an announced app version with the app's own and offers the update in a toast. Versions
 * are compared in a compact all-digit form, whose padded minor and patch fields let two of them be
 * ordered as plain integers. An announcement event leads to the comparison, a newer version raises
 * the toast, and the toast's button opens the store or the download page. The parent and child
 * operations of the entity interface throw.
 */
#include "model/version/AppEntityModel.h"

#include "engine/loop/Application.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/utils/NotImplementedException.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace PVA::Core::Models {
namespace {

// ToNetworkVersion pads to these widths and ConvertVersionForUi cuts by them, so both directions
// depend on the same values.
constexpr std::size_t MinorWidth = 3;
constexpr std::size_t PatchWidth = 4;

bool AllDigits(const std::string& text)
{
    // all_of is true for an empty text, hence the separate test. The unsigned char parameter keeps
    // negative values away from isdigit, which is undefined for them.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::string PadLeft(const std::string& piece, std::size_t width)
{
    return piece.size() >= width ? piece : std::string(width - piece.size(), '0') + piece;
}

// A field of the compact form with its padding zeros removed; "000" reads "0".
std::string Unpadded(const std::string& field)
{
    const std::size_t first = field.find_first_not_of('0');
    return first == std::string::npos ? "0" : field.substr(first);
}

// Never returns, so the overrides below that have a result type need no return statement.
[[noreturn]] void NoTree() { throw MerrowinLab::NotImplementedException("The app entity has no parent and no children."); }

} // namespace

AppEntityModel::AppEntityModel(engine::Application& application)
    : application_(application), pvaVersion_(application.Version())
{
    versions_ = LatestAppVersionReceivedEvent::SubscribeToken([this](const auto& data) { OnLatestAppVersionReceived(data); });
}

void AppEntityModel::Dispose() { versions_.Dispose(); }

std::string AppEntityModel::GetPvaVersionForNetwork()
{
    // With no current application the version is empty, and an empty text converts to an empty
    // result.
    const engine::Application* application = engine::Application::Current();
    return ToNetworkVersion(application != nullptr ? application->Version() : std::string());
}

std::string AppEntityModel::ToNetworkVersion(const std::string& version)
{
    std::string result;
    std::size_t start = 0;
    // start may equal the size after a trailing dot: "1.2." still has an empty third piece, which
    // is padded to "0000".
    for (int piece = 0; piece < 3 && start <= version.size(); ++piece) {
        const std::size_t dot = version.find('.', start);
        const std::string text = version.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        result += piece == 0 ? text : PadLeft(text, piece == 1 ? MinorWidth : PatchWidth);
        if (dot == std::string::npos) {
            break;
        }
        start = dot + 1;
    }
    return result;
}

std::string AppEntityModel::ConvertVersionForUi(const std::string& networkVersion)
{
    // At least one digit must be left for the major number, so seven digits or fewer come back as
    // they are.
    if (!AllDigits(networkVersion) || networkVersion.size() <= MinorWidth + PatchWidth) {
        return networkVersion;
    }
    // The fields are counted from the right because the major number has no fixed width: nine
    // digits leave two for it, so "101001050" splits into "10", "100" and "1050".
    const std::size_t majorWidth = networkVersion.size() - MinorWidth - PatchWidth;
    return Unpadded(networkVersion.substr(0, majorWidth)) + "." +
           Unpadded(networkVersion.substr(majorWidth, MinorWidth)) + "." +
           Unpadded(networkVersion.substr(majorWidth + MinorWidth));
}

std::optional<std::uint64_t> AppEntityModel::NumberOf(const std::string& digits)
{
    if (!AllDigits(digits)) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Digits too large for 64 bits report an error here and count as no number instead of
    // wrapping.
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

void AppEntityModel::OnLatestAppVersionReceived(const std::string& latestVersion)
{
    const std::optional<std::uint64_t> latest = NumberOf(latestVersion);
    if (!latest || *latest == 0) {
        return;
    }
    // An app whose own version does not read as a number cannot tell; it offers the update.
    const std::optional<std::uint64_t> own = NumberOf(ToNetworkVersion(pvaVersion_));
    // An own version "1.2.3" reads as 10020003, so an announced 10020003 stops here and 10020004
    // goes on to the toast.
    if (own && *latest <= *own) {
        return;
    }
    Signals::CreateToastEvent::Invoke(Signals::CreateToastEvent::SignalData(
        Installers::ToastContextType::NewAppVersionAvailable,
        // The toast may outlive the entity: its button then does nothing.
        [weak = weak_from_this()] {
            // The locked pointer keeps the entity alive during the click. The cast holds because
            // the weak pointer was taken from this very object.
            if (const std::shared_ptr<IEntityModel> self = weak.lock()) {
                static_cast<AppEntityModel&>(*self).OnUpdateAppClicked();
            }
        },
        std::string(UpdateMessage) + ConvertVersionForUi(latestVersion)));
}

void AppEntityModel::OnUpdateAppClicked()
{
    application_.OpenUrl(application_.InstallerPackageName() == PlayStorePackage ? StoreLink : DownloadPage);
}

void AppEntityModel::SetParent(const std::shared_ptr<IEntityModel>& /*parent*/) { NoTree(); }
void AppEntityModel::AddChild(const std::shared_ptr<IEntityModel>& /*child*/) { NoTree(); }
void AppEntityModel::RemoveChild(const std::shared_ptr<IEntityModel>& /*child*/) { NoTree(); }
int AppEntityModel::GetChildrenCount() const { NoTree(); }
std::shared_ptr<IEntityModel> AppEntityModel::FindChildByUID(const std::string& /*uid*/) { NoTree(); }
std::shared_ptr<IEntityModel> AppEntityModel::GetParent() const { NoTree(); }
std::vector<std::shared_ptr<IEntityModel>> AppEntityModel::GetChildren() const { NoTree(); }

} // namespace PVA::Core::Models
