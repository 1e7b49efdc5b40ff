#pragma once

#include "menus/dialogs/DialogFormView.h"
#include "menus/dialogs/ShareEmailsHintsCreator.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace PVA::GUI {

// The share dialog: the address field with up to five one-tap hints from the clipboard history
// under it (the panel grows by one row a hint), a status line, close icon, cancel and OK.
class ShareWidgetDialogMenuView final : public DialogFormView {
public:
    static constexpr std::size_t SYMBOLS_IN_HINT_MAX = 20;

    static ShareWidgetDialogMenuView& Build(engine::Scene& scene, engine::SceneObject& layer);

    // The clipboard history the hints come from.
    void Init(ClipboardEmailsService::Texts clipboardTexts);
    // The view's accept handler, which hands the committed address to the callback, becomes the
    // accept button's only listener.
    void SetAcceptSharingCallback(std::function<void(const std::string&)> callback);
    // Hides the hints, refills the list and sizes the panel for it.
    void OnBufferOrInputStrUpdate();
    void ShowHints();
    // Clears the field and the committed address.
    void ClearCommitted();
    const ShareEmailsHintsCreator* Hints() const { return hints_.get(); }
    // A hint caption: the address, or its first 20 characters and "...".
    static std::string HintCaption(const std::string& hint);

    std::array<Button*, ShareEmailsHintsCreator::RECYCLER_HINTS_MAX_LEN> _hintsRecycler{};
    std::array<UiLabel*, ShareEmailsHintsCreator::RECYCLER_HINTS_MAX_LEN> _hintLabels{};

    void OnTransitionEnter() override;

private:
    void HideHints();
    void PlacePanel();
    void Submit(const std::string& address);

    std::unique_ptr<ShareEmailsHintsCreator> hints_;
    std::function<void(const std::string&)> accept_;
    std::string _textPointerClick;
    float _initialDropdownHeight = -1;
    float _initialHintHeight = -1;
    std::vector<engine::Subscription> fieldEvents_;
    std::array<engine::Subscription, ShareEmailsHintsCreator::RECYCLER_HINTS_MAX_LEN> hintClicks_;
};

} // namespace PVA::GUI
