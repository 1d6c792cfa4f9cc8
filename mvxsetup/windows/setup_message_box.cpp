#include "mvxsetup/windows/setup_message_box.h"

#include <algorithm>
#include <array>
#include <utility>

#include "mvxsetup/kit/controls.h"
#include "mvxsetup/services/string_table.h"

namespace mvx::mvxsetup {
namespace {

struct ButtonRow {
    Answer answer;
    std::string_view default_text;
    std::string_view key;
    kit::EventCode event;
};

/// From left to right.
constexpr auto button_table = std::to_array<ButtonRow>({
    {Answer::ok, "Ok", "BTN_OK", kit::events::first_answer},
    {Answer::yes, "Yes", "BTN_YES", kit::events::first_answer + 1},
    {Answer::no, "No", "BTN_NO", kit::events::first_answer + 2},
    {Answer::abort, "Abort", "BTN_ABORT", kit::events::first_answer + 3},
    {Answer::retry, "Retry", "BTN_RETRY", kit::events::first_answer + 4},
    {Answer::ignore, "Ignore", "BTN_IGNORE", kit::events::first_answer + 5},
    {Answer::cancel, "Cancel", "BTN_CANCEL", kit::events::first_answer + 6},
    {Answer::help, "Help", "BTN_HELP", kit::events::help},
});

constexpr auto icon_table = std::to_array<std::pair<Answer, std::string_view>>({
    {Answer::question_icon, kit::icons::question},
    {Answer::exclamation_icon, kit::icons::exclamation},
    {Answer::asterisk_icon, kit::icons::asterisk},
    {Answer::hand_icon, kit::icons::hand},
});

std::string_view icon_of(Answers contents) {
    for (const auto& [flag, icon] : icon_table) {
        if (contents.has(flag)) {
            return icon;
        }
    }
    return {};
}

std::vector<kit::BoxButton> buttons_of(const StringTable& strings, Answers contents) {
    std::vector<kit::BoxButton> buttons;
    for (const ButtonRow& row : button_table) {
        if (contents.has(row.answer)) {
            buttons.push_back({.text = strings.is_loaded() ? strings.text(generic_section, row.key)
                                                           : std::string(row.default_text),
                               .event = row.event,
                               .cancels = row.answer == Answer::cancel});
        }
    }
    return buttons;
}

}  // namespace

SetupMessageBox::SetupMessageBox(const StringTable& strings, std::string_view title,
                                 Answers contents, std::string_view text)
    : MessageBox(title, text, icon_of(contents), buttons_of(strings, contents)) {}

Answer SetupMessageBox::ask() {
    const auto* const row = std::ranges::find(button_table, run(), &ButtonRow::event);
    return row != button_table.end() ? row->answer : Answer::none;
}

}  // namespace mvx::mvxsetup
