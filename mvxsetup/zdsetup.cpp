#include "mvxsetup/zdsetup.h"

#include <array>
#include <memory>
#include <vector>

#include "mvxsetup/browser/fields.h"
#include "mvxsetup/kit/button.h"
#include "mvxsetup/kit/controls.h"
#include "mvxsetup/state.h"
#include "mvxsetup/windows/uigroups.h"

namespace mvx::mvxsetup {
namespace {

using kit::create;
namespace kinds = kit::kinds;

constexpr kit::KindId install_paths_kind = 3501;
constexpr kit::KindId data_out_kind = 3502;
constexpr kit::KindId directory_field_kind = 3503;
constexpr kit::KindId preferences_kind = 3504;

/// The creation function of a class of the program, built with the state of the run.
template <typename Kind>
auto create_with(SetupState& state) {
    return [&state](const kit::Definition& definition) -> std::unique_ptr<kit::Object> {
        return std::make_unique<Kind>(definition, state);
    };
}

std::vector<kit::ObjectKind> object_table(SetupState& state) {
    return {
        {kinds::border, create<kit::Border>, "UIW_BORDER"},
        {kinds::button, create<kit::Button>, "UIW_BUTTON"},
        {kinds::combo_box, create<kit::ComboBox>, "UIW_COMBO_BOX"},
        {kinds::group, create<kit::Group>, "UIW_GROUP"},
        {kinds::maximize_button, create<kit::MaximizeButton>, "UIW_MAXIMIZE_BUTTON"},
        {kinds::minimize_button, create<kit::MinimizeButton>, "UIW_MINIMIZE_BUTTON"},
        {kinds::prompt, create<kit::Prompt>, "UIW_PROMPT"},
        {kinds::scroll_bar, create<kit::ScrollBar>, "UIW_SCROLL_BAR"},
        {kinds::string_field, create<kit::StringField>, "UIW_STRING"},
        {kinds::system_button, create<kit::SystemButton>, "UIW_SYSTEM_BUTTON"},
        {kinds::text_field, create<kit::TextField>, "UIW_TEXT"},
        {kinds::title, create<kit::Title>, "UIW_TITLE"},
        {kinds::vertical_list, create<kit::VerticalList>, "UIW_VT_LIST"},
        {kinds::window, create<kit::Window>, "UIW_WINDOW"},
        {install_paths_kind, create_with<InstallPathsGroup>(state), "UIW_GROUP"},
        {data_out_kind, create_with<DataOutGroup>(state), "UIW_GROUP"},
        {directory_field_kind, create_with<DirectoryField>(state), "UIW_BUTTON"},
        {preferences_kind, create_with<PreferencesGroup>(state), "UIW_GROUP"},
    };
}

// The windows wire their own objects, and nothing has to be ready before them.
constexpr std::array<kit::NumberedFunction, 0> user_functions{};
void initialise() {}

}  // namespace

kit::Program setup_program(SetupState& state) {
    return {object_table(state), user_functions, initialise};
}

}  // namespace mvx::mvxsetup
