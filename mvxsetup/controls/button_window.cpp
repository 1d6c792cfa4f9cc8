/*
 * Shows a modal list under a button and tells a target when the press is over. `ButtonWindow`
 * makes the kit send it `pressed`, answers that by running its `ChoiceWindow`, and afterwards
 * sends the event its owner asked for. The pick is not part of that event: it stays behind as the
 * current entry of the list, where `choice_text` reads it. New values go through `set_config`,
 * which rebuilds the list and its size.
 */
#include "mvxsetup/controls/button_window.h"

#include <algorithm>
#include <utility>

#include "mvxsetup/controls/notification.h"
#include "mvxsetup/kit/application.h"
#include "mvxsetup/kit/controls.h"
#include "mvxsetup/windows/zfns.h"
#include "platform/text.h"

namespace mvx::mvxsetup {
namespace {

constexpr std::size_t max_names = 99;
constexpr int max_entry_width = 128;
constexpr int max_rows = 5;
constexpr int scroll_bar_width = 5;  // characters
constexpr int row_spacing = 4;       // pixels
constexpr int gap_below_button = 8;  // pixels

constexpr kit::EventCode picked = kit::events::first_answer;

std::vector<std::string> entries_of(const ChoiceConfig& config) {
    // Values after the first empty one are dropped: "a", "b", "", "c" gives "a" and "b".
    std::vector<std::string> entries(config.values.begin(), std::ranges::find(config.values, ""));
    // With a single value the entry for "none" is left out, so the list keeps one entry and is not
    // popped up.
    if (entries.size() > 1 && config.empty_choice) {
        entries.insert(entries.begin(), *config.empty_choice);
    }
    return entries;
}

int fitting_width(const std::vector<std::string>& entries, int least) {
    for (const std::string& entry : entries) {
        least = std::max(least, static_cast<int>(entry.size()));
    }
    // The cap comes last and so also limits a least width that is itself above 128.
    return std::min(least, max_entry_width);
}

}  // namespace

ChoiceWindow::ChoiceWindow(ChoiceConfig config)
    : ModalWindow({}, kit::AdvancedFlag::pop_up | kit::AdvancedFlag::fixed_size),
      config_(std::move(config)),
      list_(emplace<kit::VerticalList>(kit::Region{}, "", kit::ObjectFlag::fills_parent)) {
    emplace<kit::Border>();
    list_.window_flags = kit::WindowFlag::one_column | kit::WindowFlag::pictured_entries;
    fill_choices();
}

void ChoiceWindow::set_config(ChoiceConfig config) {
    config_ = std::move(config);
    fill_choices();
}

void ChoiceWindow::fill_choices() {
    const std::vector<std::string> entries = entries_of(config_);
    const int width = config_.fit_values ? fitting_width(entries, config_.width) : config_.width;
    const int rows = config_.fit_values ? static_cast<int>(entries.size()) : config_.rows;
    // Depends on the full number of rows. The height below is cut to `max_rows`, so the bar has to
    // appear exactly when rows are hidden.
    const bool scrolls = rows > max_rows;

    list_.clear();
    show_scroll_bar(scrolls);
    for (const std::string& entry : entries) {
        list_.emplace<kit::Button>(kit::Region{.width = width}, entry,
                                   kit::ButtonFlag::momentary | kit::ButtonFlag::fit_height |
                                       kit::ButtonFlag::flat | kit::ButtonFlag::posts_value,
                                   kit::ObjectFlags{}, picked);
    }
    const kit::Metrics& cell = kit::display().metrics();
    // With cells of 8 by 16 pixels, 7 rows of 10 characters give a width of 8 * (10 + 5) = 120 and
    // a height of 5 * (16 + 4) = 100.
    set_region({.width = cell.cell_width * (width + (scrolls ? scroll_bar_width : 0)),
                .height = std::min(rows, max_rows) * (cell.cell_height + row_spacing),
                .unit = kit::Unit::pixels});
}

void ChoiceWindow::show_scroll_bar(bool shown) {
    // Looks for a bar first, because the list is refilled with each new configuration and would
    // otherwise collect one bar after another.
    auto* const bar = list_.frame_part<kit::ScrollBar>();
    if (shown && bar == nullptr) {
        list_.emplace<kit::ScrollBar>();
    } else if (!shown && bar != nullptr) {
        list_.remove(*bar);
    }
}

ButtonWindow::ButtonWindow(const kit::Definition& definition) : Button(definition) {
    set_button_event(this, pressed);
}

ButtonWindow::ButtonWindow(const ChoiceButtonSpec& spec) : Button(spec.region, spec.text) {
    load_bitmap(spec.bitmap_name);
    // Sets everything the base constructor and the bitmap do not cover, including the event that
    // opens the list.
    reconfigure(spec);
}

kit::EventCode ButtonWindow::event(const kit::Event& event) {
    if (event.type != pressed) {
        return Button::event(event);
    }
    pop_up();
    return pressed;
}

void ButtonWindow::reconfigure(const ChoiceButtonSpec& spec) {
    set_text(spec.text);
    button_flags = spec.button_flags;
    flags = spec.object_flags;
    // The button reports to itself with `pressed`. The owner's event is kept apart in `event_`, or
    // the press would reach the target before a choice was made.
    set_button_event(this, pressed);
    event_ = spec.event;
    target_ = spec.target;
    choices_.set_config({.values = spec.values, .empty_choice = spec.empty_choice});
}

void ButtonWindow::set_values(std::vector<std::string> values) {
    // Starts from the current configuration so that the empty choice and the sizes survive.
    ChoiceConfig config = choices_.config();
    config.values = std::move(values);
    choices_.set_config(std::move(config));
}

void ButtonWindow::set_values_from_text(std::optional<std::string_view> names,
                                        std::string_view separators) {
    // No text at all leaves the present values alone.
    if (names) {
        std::vector<std::string_view> values = platform::split(*names, separators);
        values.resize(std::min(values.size(), max_names));
        set_values({values.begin(), values.end()});
    }
}

std::optional<std::string> ButtonWindow::choice_text() const {
    // A lone entry counts as chosen although the user never saw a list.
    if (entry_count() == 1) {
        return choices_.list().first()->text();
    }
    const kit::Object* const entry = choices_.list().current();
    // Without an empty choice the optional holds nothing and equals no text, so the comparison is
    // then false.
    if (entry == nullptr || entry->text() == choices_.config().empty_choice) {
        return std::nullopt;
    }
    return entry->text();
}

int ButtonWindow::entry_count() const {
    return static_cast<int>(choices_.list().children().size());
}

void ButtonWindow::pop_up() {
    if (entry_count() > 1) {
        const kit::Region button = screen_region();
        const kit::Region screen = kit::display().screen();
        kit::Region place = choices_.pixel_region();
        place.left = button.left;
        // Moves the list up when it would leave the screen. If the screen ends at 1080, a list of
        // 100 under a button ending at 1000 goes to 980 instead of 1008.
        place.top = std::min(button.top + button.height + gap_below_button,
                             screen.top + screen.height - place.height);
        choices_.set_region(place);
        if (choices_.run() != picked) {
            // Any answer but `picked` is a dismissal, and clearing the current entry makes
            // `choice_text` return nothing.
            choices_.list().set_current(nullptr);
        }
    }
    // Goes out after a dismissal and for a list that was not shown too, so the receiver has to ask
    // for the choice and be ready for none.
    send_event(*this, target_, event_);
}

}  // namespace mvx::mvxsetup
