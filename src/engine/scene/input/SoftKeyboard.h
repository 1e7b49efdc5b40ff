#pragma once

#include "engine/scene/Signal.h"
#include "engine/scene/input/ISoftKeyboardClient.h"
#include "engine/scene/input/KeyPress.h"
#include "engine/scene/input/TextEditBuffer.h"

#include <string>

namespace engine {

// The stand-in for the operating system's touch keyboard: one at a time, opened with a text
// (for an input field, or on its own), fed with the keys typed on the real keyboard (the window
// host's key callback). While open it covers `Height()` pixels at the bottom of the screen.
// Enter on a single line closes it with Done, Back with Canceled; closing it any other way, or
// opening it again, gives LostFocus. Opened for a field, it hands the editing keys to the field and
// shows the field's text; opened on its own, it edits its own text. The last one constructed is
// Current() until it is destroyed. Main thread only.
class SoftKeyboard {
public:
    struct Options {
        bool multiline = false;
        bool secure = false;
        bool autocorrection = false;
    };
    // The selection as the platform keyboard gives it: a start and a length.
    struct Selection {
        int start = 0;
        int length = 0;
        bool operator==(const Selection&) const = default;
    };

    explicit SoftKeyboard(float height = 300);
    ~SoftKeyboard();
    SoftKeyboard(const SoftKeyboard&) = delete;
    SoftKeyboard& operator=(const SoftKeyboard&) = delete;

    static SoftKeyboard* Current();

    void Open(std::string text, Options options);
    // Opens for a client, which takes the editing keys and gets told when the keyboard closes.
    void OpenFor(ISoftKeyboardClient& client, std::string text, Options options);
    bool IsOpenFor(const ISoftKeyboardClient& client) const { return visible_ && client_ == &client; }
    // The client is going away: forget it without telling it anything.
    void Detach(const ISoftKeyboardClient& client);

    bool Visible() const { return visible_; }
    bool Active() const { return visible_; }
    // Inactive closes the keyboard (LostFocus); active does not reopen a closed one.
    void SetActive(bool active);
    SoftKeyboardStatus Status() const { return status_; }
    const Options& GetOptions() const { return options_; }

    // The screen height it covers while visible (a setting).
    float Height() const { return height_; }
    void SetHeight(float pixels) { height_ = pixels; }
    float CoveredHeight() const { return visible_ ? height_ : 0; }

    std::string GetText() const;
    // The app's own text for the keyboard; a client field takes it as typed input.
    void SetText(const std::string& text);
    Selection GetSelection() const;
    void SetSelection(Selection selection);
    // The client's text and selection after its edit.
    void Mirror(const std::u16string& text, int anchor, int focus);

    // A key from the real keyboard; false when the keyboard is closed and did not take it.
    bool HandleKey(const KeyPress& key);

    Signal<bool>& OnVisibilityChanged() { return onVisibilityChanged_; }

private:
    void Show(ISoftKeyboardClient* client, std::string text, Options options);
    void Close(SoftKeyboardStatus status);

    float height_;
    bool visible_ = false;
    SoftKeyboardStatus status_ = SoftKeyboardStatus::LostFocus;
    Options options_;
    TextEditBuffer buffer_;
    ISoftKeyboardClient* client_ = nullptr;
    Signal<bool> onVisibilityChanged_;
    SoftKeyboard* previous_ = nullptr;
};

} // namespace engine
