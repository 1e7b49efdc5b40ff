/*
 * Lays out the support form below the shared dialog frame and redraws the attachment chips. The
 * controller registers callbacks for send, attach and remove, and passes in the current image list
 * whenever it changes. Each update rebuilds the rows from that list and sets the panel height from
 * baseHeight_, so the view keeps no image state beyond what its rows show.
 */
#include "menus/dialogs/SupportMessageDialogMenuView.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "menus/MenuViewParts.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/input/UiInputField.h"

namespace PVA::GUI {
namespace {

using P = MenuViewParts;
constexpr float MessageHeight = 64;
constexpr float AttachHeight = 32;
constexpr float RowHeight = 26;

} // namespace

SupportMessageDialogMenuView& SupportMessageDialogMenuView::Build(engine::Scene& scene, engine::SceneObject& layer)
{
    // The reserved 108 units are the message (64), a gap of 6, the attach row (32) and another gap
    // of 6. The attachment rows start exactly there, so changing a height or gap means changing
    // this sum too.
    auto& view = BuildFrame<SupportMessageDialogMenuView>(scene, layer, "SupportMessageDialogMenu", {false, true, false, P::Px(MessageHeight + AttachHeight + 12)});
    if (auto* placeholder = view._emailInput->Owner().Find("Placeholder")) {
        placeholder->GetComponent<UiLabel>()->SetText("Your email (optional)");
    }
    auto& message = GuiRect::Create(scene, "Message", *view._extra, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, P::Px(MessageHeight)});
    view._supportMessageInput = &P::InputField(scene, message, P::Px(16), engine::TextAnchor::UpperLeft);
    auto& text = *view._supportMessageInput->Owner().Find("Text");
    // The same insets as the placeholder's below, so typed text starts where the placeholder
    // stood.
    text.Transform().SetOffsetMin({P::Px(12), P::Px(6)});
    text.Transform().SetOffsetMax({-P::Px(12), -P::Px(6)});
    auto& placeholder = P::Stretch(scene, "Placeholder", message);
    placeholder.Transform().SetOffsetMin({P::Px(12), P::Px(6)});
    placeholder.Transform().SetOffsetMax({-P::Px(12), -P::Px(6)});
    view._supportMessageInput->SetPlaceholder(&P::Label(placeholder, "Your message", P::Px(16), P::MutedText, engine::TextAnchor::UpperLeft));
    const float attachTop = MessageHeight + 6;
    auto& attach = GuiRect::Create(scene, "Attach", *view._extra, {0, 1}, {0, 1}, {0, 1}, {0, -P::Px(attachTop)}, {P::Px(140), P::Px(AttachHeight)});
    view._attachImageButton = P::AnswerButton(scene, attach, "Attach image", P::ButtonRole::Secondary).second;
    // With stretched anchors and a centred pivot, offset 76 and size -152 span from 152 units to
    // the right edge: the 140 of the attach button plus a gap of 12.
    auto& info = GuiRect::Create(scene, "AttachmentsInfo", *view._extra, {0, 1}, {1, 1}, {0.5f, 1}, {P::Px(76), -P::Px(attachTop)}, {-P::Px(152), P::Px(AttachHeight)});
    view._attachmentsInfo = &P::Label(info, _attachmentsDefault, P::Px(14), P::MutedText, engine::TextAnchor::MiddleRight);
    view._attachmentViewParent = &GuiRect::Create(scene, "Attachments", *view._extra, {0, 1}, {1, 1}, {0.5f, 1}, {0, -P::Px(attachTop + AttachHeight + 6)}, {0, 0});
    // Taken before any attachment row exists; OnAttachmentsUpdated grows the panel from this
    // value, so repeated updates do not add up.
    view.baseHeight_ = view._menuRect->Transform().SizeDelta().y;
    view.SetTitleText("Contact support");
    view.SetAcceptText("Send");
    view.SetCancelText("Cancel");
    return view;
}

void SupportMessageDialogMenuView::SetSendToSupportCallback(std::function<void(const std::string&, const std::string&)> callback)
{
    send_ = std::move(callback);
    SubscribeToAcceptClick([this] {
        if (send_) {
            // Both fields are read at the click, so the callback gets their current text.
            send_(_supportMessageInput->GetText(), InputText());
        }
    });
}

void SupportMessageDialogMenuView::SubscribeToAttachImage(std::function<void()> callback)
{
    // Earlier listeners are removed first, so registering at each opening keeps one handler; an
    // empty callback leaves the button without any.
    _attachImageButton->OnClick.Clear();
    attach_.clear();
    if (callback) {
        attach_.push_back(_attachImageButton->OnClick.Subscribe(std::move(callback)));
    }
}

void SupportMessageDialogMenuView::OnAttachmentsUpdated(const ImagesFromGalleryCollection::Images& images)
{
    // The click subscriptions belong to buttons inside the rows, so they are released before the
    // rows are destroyed.
    rowClicks_.clear();
    for (auto* row : rows_) {
        row->GetScene().Destroy(*row);
    }
    rows_.clear();
    auto& scene = GetScene();
    for (std::size_t i = 0; i < images.size(); ++i) {
        // Two a row.
        const float x = i % 2 == 0 ? 0.0f : 0.5f;
        // Image 3 gets x 0.5 and 3 / 2 = 1, so it sits in the right half of the second row. Chips
        // are 4 units smaller than their cell, which leaves the gaps.
        auto& row = GuiRect::Create(scene, "Attachment", *_attachmentViewParent, {x, 1}, {x + 0.5f, 1}, {0.5f, 1},
                                    {0, -P::Px(RowHeight) * static_cast<float>(i / 2)}, {-P::Px(4), P::Px(RowHeight - 4)});
        P::ThemeCorners(P::Fill(row, P::FieldColor), P::ThemeCorner());
        // Offset -14 and size -40 leave 6 units on the left and 34 on the right, enough for the
        // 22-unit remove button and a gap.
        auto& name = GuiRect::Create(scene, "Name", row, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-P::Px(14), 0}, {-P::Px(40), 0});
        P::Label(name, images[i]->AttachmentName, P::Px(13), P::TextColor);
        auto& remove = GuiRect::Create(scene, "Remove", row, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {P::Px(RowHeight - 4), P::Px(RowHeight - 4)});
        // A cross icon on the chip's own ground, inside its rounded end: a finger-sized target
        // with an icon-sized mark.
        auto* button = &P::IconButton(scene, remove, "navigation_close", P::Px(14), P::MutedText);
        rowClicks_.push_back(button->OnClick.Subscribe([this, entry = images[i]] {
            if (remove_) {
                remove_(entry);
            }
        }));
        rows_.push_back(&row);
    }
    // With images attached the label is blank and the chips speak for themselves.
    _attachmentsInfo->SetText(images.empty() ? _attachmentsDefault : "");
    // Rounds up to whole rows: three images give (3 + 1) / 2 = 2 rows, none gives 0 and so the
    // base height.
    const float grown = P::Px(RowHeight) * static_cast<float>((images.size() + 1) / 2);
    _menuRect->Transform().SetSizeDelta({_menuRect->Transform().SizeDelta().x, baseHeight_ + grown});
}

void SupportMessageDialogMenuView::ClearSupportInput()
{
    ClearInput();
    _supportMessageInput->SetText("");
    // An empty list removes the rows, restores the default label and shrinks the panel to its base
    // height.
    OnAttachmentsUpdated({});
}

void SupportMessageDialogMenuView::FillSupportInput(const std::string& message, const std::string& email)
{
    _supportMessageInput->SetText(message);
    _emailInput->SetText(email);
}

} // namespace PVA::GUI
