#include "shell/actionbar/ActionBarEditorStateFollower.h"

#include "editor/states/EditorControlPropertyAttributeEditState.h"
#include "editor/states/EditorState.h"
#include "editor/states/EditorStateController.h"
#include "editor/states/EditorStateType.h"
#include "foundation/assets/SvgIconBundle.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "shell/ActionBarStateData.h"
#include "shell/states/ActionBarStateController.h"
#include "toolkit/ControlPropertyUiSettings.h"

#include <any>

namespace PVA::GUI {
namespace {

using Core::States::EditorStateType;

template <class T>
std::shared_ptr<T> As(const std::any& args)
{
    const auto* held = std::any_cast<std::shared_ptr<T>>(&args);
    return held ? *held : nullptr;
}

ActionBarStateData TitleOf(const std::optional<AttributeTabViewModel>& tab)
{
    ActionBarStateData data;
    if (tab) {
        data.CustomText = tab->CustomText;
        // The catalogue's icons are black shapes; the bar tints a white one.
        if (auto icon = Core::Utils::SvgIconBundle::Tintable(tab->CustomIcon)) {
            data.CustomIcon = Core::SpriteData{nullptr, Core::SpriteDataType::Svg, std::move(icon)};
        }
    }
    return data;
}

} // namespace

ActionBarEditorStateFollower::ActionBarEditorStateFollower(Core::Controllers::EditorStateController& editor, ActionBarStateController& bar,
                                                           const ControlPropertyUiSettings* catalogue)
    : _editor(editor), _bar(bar), _catalogue(catalogue),
      _changes(editor.OnStateChanged().Subscribe([this](const EditorStateType& type) { Follow(static_cast<int>(type)); })),
      _reloads(editor.OnStateReloaded().Subscribe([this](const EditorStateType& type) { Follow(static_cast<int>(type)); })),
      _barChanges(bar.OnStateChanged().Subscribe([this](const ActionBarStateType& type) {
          const auto* state = _editor.CurrentState();
          if (type == ActionBarStateType::WidgetEditor && state &&
              (state->StateType() == EditorStateType::ControlPropertyAttributes || state->StateType() == EditorStateType::ControlPropertyAttributeEdit)) {
              Follow(static_cast<int>(state->StateType()));
          }
      }))
{
}

void ActionBarEditorStateFollower::Follow(int stateType)
{
    if (!_catalogue) {
        return;
    }
    const auto& args = _editor.GetLastArguments();
    std::optional<AttributeTabViewModel> tab;
    switch (static_cast<EditorStateType>(stateType)) {
    case EditorStateType::ControlPropertyAttributes:
        if (const auto property = As<Core::Models::IProperty>(args)) {
            tab = _catalogue->GetPropertyTabViewModelForActionBar(*property);
        }
        break;
    case EditorStateType::ControlPropertyAttributeEdit: {
        // A reload may have swapped the edited attribute for the cached one: the state knows which.
        const auto* state = dynamic_cast<const Core::States::EditorControlPropertyAttributeEditState*>(_editor.CurrentState());
        const auto attribute = state && state->Attribute() ? state->Attribute() : As<Core::Models::IAttribute>(args);
        if (attribute) {
            tab = _catalogue->GetAttributeTabViewModelForActionBar(*attribute);
        }
        break;
    }
    case EditorStateType::Disconnect:
        return; // the disconnected bar is the state's own, reverted when it ends
    default:
        // The bar kept the property's title after a back out of its levels: the widget's bar again
        // (titled with the kind of the control still worked on).
        if (_bar.CurrentType() == ActionBarStateType::EditControlProperty) {
            _bar.ResetToDefault();
        }
        return;
    }
    if (!tab) {
        return;
    }
    _bar.SetState(ActionBarStateType::EditControlProperty, TitleOf(tab));
}

} // namespace PVA::GUI
