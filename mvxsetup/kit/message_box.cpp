#include "mvxsetup/kit/message_box.h"

#include <algorithm>

#include "mvxsetup/kit/application.h"
#include "mvxsetup/kit/button.h"
#include "mvxsetup/kit/controls.h"

namespace mvx::kit {
namespace {

constexpr int line_tightening = 6;  // pixels by which a line of text is lower than a control

// In cells.
constexpr int longest_line = 60;
constexpr int narrowest_button = 10;
constexpr int button_gap = 2;
constexpr int side_margin = 2;
constexpr int icon_room = 6;
constexpr int button_row_margins = 5;
constexpr int rows_around_text = 4;  // the buttons and three gaps

struct Size {
    int columns = 0;
    int rows = 0;
};

/// Lines end with LF, CR or both.
std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t end = 0; (end = text.find_first_of("\r\n")) != std::string_view::npos;) {
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
    }
    lines.push_back(text);
    return lines;
}

/// The columns that hold `pixels`, with two to spare.
int columns_for(int pixels) {
    const int cell = display().metrics().cell_width;
    return (pixels + 3 * cell - 1) / cell;
}

Size text_size(std::string_view text) {
    const Metrics& metrics = display().metrics();
    const std::vector<std::string_view> lines = split_lines(text);
    int widest = 0;
    for (const std::string_view line : lines) {
        widest = std::max(widest, display().text_width(line));
    }
    const int columns = columns_for(std::min(widest, longest_line * metrics.cell_width));
    const int line_height =
        metrics.cell_height - metrics.space_above - metrics.space_below - line_tightening;
    int height = 0;
    for (const std::string_view line : lines) {
        height += line_height * display().wrapped_lines(line, columns * metrics.cell_width);
    }
    return {columns, (height + metrics.cell_height - 1) / metrics.cell_height};
}

int button_columns(const std::vector<BoxButton>& buttons) {
    int widest = narrowest_button * display().metrics().cell_width;
    for (const BoxButton& button : buttons) {
        widest = std::max(widest, display().text_width(button.text));
    }
    return columns_for(widest);
}

void add_text(Window& box, std::string_view text, int column, Size size) {
    Region region = display().to_pixels({column, 1, size.columns, size.rows});
    region.height += display().metrics().cell_height / 2;
    box.emplace<TextField>(region, text, ObjectFlag::view_only)
        .advanced_flags.set(AdvancedFlag::no_focus);
}

/// `place` is that of the first button.
void add_buttons(Window& box, const std::vector<BoxButton>& buttons, Region place) {
    for (const BoxButton& button : buttons) {
        ButtonFlags kind = ButtonFlag::momentary | ButtonFlag::posts_value;
        kind.set(ButtonFlag::cancel_button, button.cancels);
        kind.set(ButtonFlag::default_button, &button == &buttons.front());
        box.emplace<Button>(place, button.text, kind, ObjectFlag::centred, button.event);
        place.left += place.width + button_gap;
    }
}

}  // namespace

MessageBox::MessageBox(std::string_view title, std::string_view text, std::string_view icon,
                       const std::vector<BoxButton>& buttons)
    : ModalWindow({}, AdvancedFlag::dialog | AdvancedFlag::fixed_size) {
    emplace<Border>();
    if (!title.empty()) {
        emplace<SystemButton>();
        emplace<Title>(title);
    }
    int text_column = side_margin;
    if (!icon.empty() && application().image_storage) {
        Region place = display().to_pixels({side_margin, 1, icon_room - 1, 2});
        place.top -= display().metrics().cell_height / 4;  // level with the first line
        emplace<Icon>(place, icon);
        text_column += icon_room;
    }
    const Size size = text_size(text);
    const int button_width = button_columns(buttons);
    const int row_width = (button_width + button_gap) * static_cast<int>(buttons.size());
    const int width =
        std::max(text_column + size.columns + side_margin, row_width + button_row_margins);

    set_region({0, 0, width, size.rows + rows_around_text + (title.empty() ? 0 : 1)});
    window_manager().centre(*this);
    add_text(*this, text, text_column, size);
    add_buttons(*this, buttons, {(width - row_width) / 2 + 1, size.rows + 2, button_width});
}

void ErrorSystem::report(std::string_view title, std::string_view text, std::string_view ok) const {
    MessageBox(title, text, icons::exclamation, {{.text = std::string(ok)}}).run();
}

}  // namespace mvx::kit
