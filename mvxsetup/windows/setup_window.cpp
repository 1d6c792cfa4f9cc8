#include "mvxsetup/windows/setup_window.h"

#include <utility>

#include "mvxsetup/state.h"
#include "mvxsetup/windows/uigroups.h"
#include "mvxsetup/windows/zfns.h"

namespace mvx::mvxsetup {
namespace {

/// The objects of WIN_SETUP, as zdsetup.dat numbers them.
enum : int {
    description_caption = 8,
    description_text = 9,
    group_placeholder = 10,
    next_button = 11,
    previous_button = 12,
    exit_button = 13,
    options_caption = 14,
    empty_page = 15,
    install_paths_button = 16,
    data_directories_button = 17,
    preferences_button = 20,
    final_page_button = 21,
    save_button = 23,
};

/// The groups of WIN_GROUPS, as zdsetup.dat numbers them.
enum : int {
    no_group = 0,
    install_paths_group = 2,
    data_directories_group = 44,
    preferences_group = 61,
};

constexpr kit::EventCode no_page = 0;
constexpr LoadFlags loading = LoadFlag::fatal | LoadFlag::centre;

/// An object of a window that was loaded with `LoadFlag::fatal`, and is of no use without it.
template <typename Kind = kit::Object>
Kind& required(DtuiWindow& window, int number) {
    if (window.find<Kind>(number) == nullptr) {
        window.fail_loading();
    }
    return *window.find<Kind>(number);
}

}  // namespace

struct SetupWindow::PageRow {
    int button;
    int group;
    kit::EventCode show_event;
    kit::EventCode validate_event;
    std::string_view button_key;
    std::string_view description_key;
};

const std::array<SetupWindow::PageRow, SetupWindow::page_count> SetupWindow::page_table{{
    {install_paths_button, install_paths_group, setup_events::show_install_paths,
     setup_events::validate_install_paths, "BTN_ENV", "DSC_GRP_ENV"},
    {data_directories_button, data_directories_group, setup_events::show_data_directories,
     setup_events::validate_data_directories, "BTN_FILES", "DSC_GRP_FILES"},
    {preferences_button, preferences_group, setup_events::show_preferences,
     setup_events::validate_preferences, "BTN_CFGPREF", "DSC_GRP_CFGPREF"},
    {final_page_button, no_group, setup_events::show_final_page, setup_events::validate_final_page,
     "BTN_CFGDONE", "DSC_GRP_DONE"},
}};

SetupWindow::SetupWindow(SetupState& state) : DtuiDialog(state, "WIN_SETUP", "WIN_SETUP", loading) {
    Window::set_text(lookup_text("TTL_WIN_SETUP"));
    set_text_and_state(find(options_caption), lookup_text("GRP_OPTION"));
    set_text_and_state(find(description_caption), lookup_text("GRP_DESC"));
    set_text_and_state(find(empty_page), lookup_text(page_table.back().button_key));
    for (const int blank : {description_text, previous_button, next_button}) {
        set_text_and_state(find(blank), "");
    }
    set_event_text_and_state(find(exit_button), lookup_text("BTN_EXIT"), setup_events::exit);
    set_event_text_and_state(find(save_button), lookup_text("BTN_SAVE"), setup_events::save);
    for (std::size_t i = 0; i < page_count; ++i) {
        pages_[i].row = &page_table[i];
    }
    load_groups();
    for (Page& page : pages_) {
        const PageRow& row = *page.row;
        page.button = set_event_text_and_state(&required(*this, row.button),
                                               lookup_text(row.button_key), row.show_event);
    }
    install_paths_.load();
    data_directories_.load();
    preferences_.load();
}

void SetupWindow::load_groups() {
    DtuiWindow groups(state(), "WIN_GROUPS", "", loading);
    take_group<InstallPathsGroup>(groups, pages_[0], install_paths_);
    take_group<DataOutGroup>(groups, pages_[1], data_directories_);
    take_group<PreferencesGroup>(groups, pages_[2], preferences_);
    after_group_ = required(*this, group_placeholder).next();
    delete_object(*this, group_placeholder);
}

template <typename Group, typename Record>
void SetupWindow::take_group(DtuiWindow& groups, Page& page, Record& record) {
    auto& group = required<Group>(groups, page.row->group);
    group.set_region(required(*this, group_placeholder).region());
    page.group = &group;
    page.parked = group.parent()->remove(group);
    page.fill = [&group, &record] { group.fill(record); };
    page.store = [&group, &record] { return group.store(record); };
}

kit::EventCode SetupWindow::event(const kit::Event& event) {
    for (Page& page : pages_) {
        if (event.type == page.row->show_event) {
            switch_to(page);
            return event.type;
        }
        if (event.type == page.row->validate_event) {
            return page.store() ? kit::events::accepted : kit::events::refused;
        }
    }
    switch (event.type) {
    case setup_events::save:
        save();
        return event.type;
    case setup_events::exit:
    case kit::events::close_request:
        exit();
        return event.type;
    default:
        return DtuiDialog::event(event);
    }
}

void SetupWindow::switch_to(Page& page) {
    if (page_ == &page || (page_ != nullptr && !validate())) {
        return;
    }
    if (page_ != nullptr) {
        page_->button->set_selected(false);
        if (page_->group != nullptr) {
            page_->parked = remove(*page_->group);
        }
    }
    page_ = &page;
    page.button->set_selected(true);
    set_text_and_state(find(description_text), lookup_text(page.row->description_key));
    if (page.group != nullptr) {
        insert(after_group_, std::move(page.parked));
    }
    point_arrows();
    event({.type = kit::events::redisplay});
    page.fill();
}

void SetupWindow::point_arrows() {
    const auto index = static_cast<std::size_t>(page_ - pages_.data());
    set_button_event(find(next_button),
                     index + 1 < page_count ? page_table[index + 1].show_event : no_page);
    if (index > 0) {
        set_button_event(find(previous_button), page_table[index - 1].show_event);
    }
}

bool SetupWindow::validate() {
    return event({.type = page_->row->validate_event}) == kit::events::accepted;
}

bool SetupWindow::save() {
    if (page_ == nullptr || !validate()) {
        return false;
    }
    core::Status result = data_directories_.changed ? data_directories_.save() : core::Status::ok;
    if (result == core::Status::ok && preferences_.changed) {
        result = preferences_.save();
    }
    if (result != core::Status::ok) {
        report_error(result == core::Status::too_long ? "ERR_TOOLONG" : "ERR_NOTSAVED",
                     {environ_cfg_path()});
    }
    return result == core::Status::ok;
}

void SetupWindow::exit() {
    if (page_ != nullptr && validate() &&
        (first_run || install_paths_.changed || data_directories_.changed ||
         preferences_.changed)) {
        const Answer answer = state().errors.ReportError(
            Report::warning, Answer::yes | Answer::no | Answer::cancel,
            lookup_text(warning_title_key), lookup_text("WRN_SAVECHANGES"), {});
        if (answer == Answer::cancel || (answer == Answer::yes && !save())) {
            return;
        }
    }
    close_window();
}

}  // namespace mvx::mvxsetup
