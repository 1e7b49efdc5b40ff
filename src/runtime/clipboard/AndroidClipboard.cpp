#include "runtime/clipboard/AndroidClipboard.h"

#include "engine/loop/Scheduler.h"
#include "foundation/events/catalogue/PopupEvents.h"

#include <algorithm>
#include <cctype>

namespace PVA::Clipboard {

void AndroidClipboard::Initialize()
{
    lastCopiedString_ = platform_.ReadText ? platform_.ReadText() : std::string();
    interval_ = scheduler_.Every(PollInterval, [this] { Poll(); }, engine::TimeKind::Unscaled);
}

void AndroidClipboard::Poll()
{
    if (!platform_.IsConnected || !platform_.IsConnected() || !platform_.ReadText) {
        return;
    }
    const std::string text = platform_.ReadText();
    const bool blank = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank || text == lastCopiedString_) {
        return;
    }
    lastCopiedString_ = text;
    SendNewClipboardToPvw(text);
}

void AndroidClipboard::SendNewClipboardToPvw(const std::string& text)
{
    if (!isMessageShown_) {
        isMessageShown_ = true;
        Core::Signals::CreateToastEvent::Invoke(Core::Signals::CreateToastEventSignalData(Installers::ToastContextType::GeneralSuccess, SyncToast));
    }
    if (platform_.SendText) {
        platform_.SendText(text);
    }
}

} // namespace PVA::Clipboard
