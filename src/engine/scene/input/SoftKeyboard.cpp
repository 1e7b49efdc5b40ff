#include "engine/scene/input/SoftKeyboard.h"

#include "engine/scene/text/Utf16.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

SoftKeyboard*& CurrentSlot()
{
    static SoftKeyboard* current = nullptr;
    return current;
}

} // namespace

SoftKeyboard::SoftKeyboard(float height) : height_(height), previous_(CurrentSlot())
{
    CurrentSlot() = this;
}

SoftKeyboard::~SoftKeyboard()
{
    if (CurrentSlot() == this) {
        CurrentSlot() = previous_;
    }
}

SoftKeyboard* SoftKeyboard::Current()
{
    return CurrentSlot();
}

void SoftKeyboard::Open(std::string text, Options options)
{
    Show(nullptr, std::move(text), options);
}

void SoftKeyboard::OpenFor(ISoftKeyboardClient& client, std::string text, Options options)
{
    Show(&client, std::move(text), options);
}

void SoftKeyboard::Show(ISoftKeyboardClient* client, std::string text, Options options)
{
    if (visible_) {
        Close(SoftKeyboardStatus::LostFocus);
    }
    options_ = options;
    buffer_.SetText(Utf16::FromUtf8(text));
    buffer_.SetCaret(static_cast<int>(buffer_.Text().size()));
    client_ = client;
    visible_ = true;
    status_ = SoftKeyboardStatus::Visible;
    onVisibilityChanged_.Invoke(true);
}

void SoftKeyboard::Close(SoftKeyboardStatus status)
{
    if (!visible_) {
        return;
    }
    visible_ = false;
    status_ = status;
    ISoftKeyboardClient* client = std::exchange(client_, nullptr);
    if (client) {
        client->OnKeyboardClosed(status);
    }
    onVisibilityChanged_.Invoke(false);
}

void SoftKeyboard::Detach(const ISoftKeyboardClient& client)
{
    if (client_ == &client) {
        client_ = nullptr;
        Close(SoftKeyboardStatus::LostFocus);
    }
}

void SoftKeyboard::SetActive(bool active)
{
    if (!active) {
        Close(SoftKeyboardStatus::LostFocus);
    }
}

std::string SoftKeyboard::GetText() const
{
    return Utf16::ToUtf8(buffer_.Text());
}

void SoftKeyboard::SetText(const std::string& text)
{
    buffer_.SetText(Utf16::FromUtf8(text));
    if (visible_ && client_) {
        client_->OnKeyboardText(text);
    }
}

SoftKeyboard::Selection SoftKeyboard::GetSelection() const
{
    return {buffer_.SelectionStart(), buffer_.SelectionEnd() - buffer_.SelectionStart()};
}

void SoftKeyboard::SetSelection(Selection selection)
{
    buffer_.SetSelection(selection.start, selection.start + std::max(selection.length, 0));
}

void SoftKeyboard::Mirror(const std::u16string& text, int anchor, int focus)
{
    buffer_.SetText(text);
    buffer_.SetSelection(anchor, focus);
}

bool SoftKeyboard::HandleKey(const KeyPress& key)
{
    if (!visible_) {
        return false;
    }
    if (key.key == KeyPress::Key::Back) {
        Close(SoftKeyboardStatus::Canceled);
        return true;
    }
    if (key.key == KeyPress::Key::Enter && !options_.multiline) {
        Close(SoftKeyboardStatus::Done);
        return true;
    }
    if (client_) {
        client_->OnKeyboardKey(key);
        return true;
    }
    switch (key.key) {
    case KeyPress::Key::Text:
        buffer_.Insert(Utf16::FromUtf8(key.text));
        break;
    case KeyPress::Key::Enter:
        buffer_.Insert(u"\n");
        break;
    case KeyPress::Key::Backspace:
        buffer_.Backspace();
        break;
    case KeyPress::Key::Delete:
        buffer_.Delete();
        break;
    default:
        buffer_.Move(key.key);
        break;
    }
    return true;
}

} // namespace engine
