// The window's events and requests. file_service_lists.cpp fills its lists.

#include "mvxsetup/browser/file_service_window.h"

#include <utility>

#include "core/dirfuns.h"
#include "mvxsetup/browser/scan.h"
#include "mvxsetup/kit/application.h"
#include "mvxsetup/services/files.h"
#include "platform/filesystem.h"

namespace mvx::mvxsetup {
namespace {

/// For a directory that the process has been in, whatever its length. It may be gone since.
void return_to(std::string_view directory) {
    static_cast<void>(platform::change_directory(directory));
}

}  // namespace

FileServiceWindow::FileServiceWindow()
    : Window(browser_region,
             kit::AdvancedFlag::modal | kit::AdvancedFlag::kept | kit::AdvancedFlag::fixed_size),
      parts_(*this),
      own_directory_(current_directory_slash()) {
    kit::window_manager().centre(*this);
    fill_drives();
}

FileServiceWindow::~FileServiceWindow() { return_to(own_directory_); }

kit::EventCode FileServiceWindow::event(const kit::Event& event) {
    const std::string carried = kit::text_of(event.data).value_or("");
    switch (event.type) {
    case browser_events::ok:
        confirm(carried.empty() ? selection_text() : carried);
        break;
    case browser_events::cancel:
    case kit::events::close_request:
        cancel();
        break;
    case browser_events::drive_picked:
    case browser_events::directory_picked:
        open_entry(event.type, carried);
        break;
    case browser_events::file_picked:
        parts_.selection.set_text(listed_directory_ + carried);
        break;
    case browser_events::filter_picked:
        change_filter(carried);
        fill_files(Refill::if_shown);
        break;
    case browser_events::show_files_toggled:
        fill_files(Refill::always);
        break;
    case browser_events::text_entered:
        if (!navigate(carried) && wants_file()) {
            confirm(selection_text());
        }
        break;
    case kit::events::removed:
        Window::event(event);
        return_to(own_directory_);
        break;
    default:
        return Window::event(event);
    }
    return event.type;
}

kit::Data FileServiceWindow::information(kit::Request request, const kit::Data& data) {
    const std::optional<std::string> given = kit::text_of(data);
    switch (request) {
    case browser_requests::show:
        show();
        break;
    case browser_requests::set_target:
        target_ = kit::object_of(data);
        break;
    case browser_requests::set_result_event:
        set_result_event(kit::number_of(data).value_or(0));
        break;
    case browser_requests::change_filter:
        change_filter(given);
        break;
    case browser_requests::fill_filters:
        fill_filters(given.value_or(""));
        break;
    case browser_requests::set_start_name:
        start_name_ = given.value_or("");
        break;
    case browser_requests::add_quick_choice:
        add_quick_choice(std::unique_ptr<kit::Object>(kit::object_of(data)));
        break;
    case browser_requests::remove_quick_choice:
        remove_quick_choice(kit::object_of(data));
        break;
    default:
        kit::Object* const captioned = caption_owner(request);
        if (captioned == nullptr) {
            return Window::information(request, data);
        }
        captioned->set_text(given.value_or(""));
    }
    return data;
}

kit::Object* FileServiceWindow::caption_owner(kit::Request request) {
    switch (request) {
    case browser_requests::directories_caption:
        return &parts_.directories;
    case browser_requests::files_caption:
        return &parts_.files;
    case browser_requests::drives_caption:
        return &parts_.drives_prompt;
    case browser_requests::show_files_caption:
        return &parts_.show_files;
    case browser_requests::filter_caption:
        return &parts_.filter_prompt;
    case browser_requests::selection_caption:
        return &parts_.selection_prompt;
    case browser_requests::set_title:
        return this;
    case browser_requests::ok_caption:
        return &parts_.ok;
    case browser_requests::cancel_caption:
        return &parts_.cancel;
    default:
        return nullptr;
    }
}

bool FileServiceWindow::navigate(std::string_view path) {
    if (is_on_missing_drive(path)) {
        return true;
    }
    const kit::WaitCursor busy;
    path = without_drive(path);
    Arrival arrival = enter_path(path);
    const bool filters = core::has_wildcard(arrival.name);
    if (filters) {
        change_filter(std::exchange(arrival.name, ""));
    }
    listed_directory_ = current_directory_slash();
    fill_directories();
    fill_files(Refill::if_shown);

    parts_.selection.set_text(path.starts_with('.') ? path : listed_directory_ + arrival.name);
    parts_.selection.make_current();
    return filters || arrival.outcome == Arrival::Outcome::no_directory ||
           (arrival.outcome == Arrival::Outcome::directory && wants_file());
}

void FileServiceWindow::show() {
    if (on_screen()) {
        return_to(own_directory_);
    }
    own_directory_ = current_directory_slash();
    // A start on a drive that is not there would leave the lists empty, or those of another day.
    navigate(is_on_missing_drive(start_name_) ? "" : start_name_);
    kit::window_manager().add(*this);
}

void FileServiceWindow::set_result_event(kit::EventCode type) {
    result_event_ = type;
    if (parts_.show_files.selected() != wants_file()) {
        parts_.show_files.set_selected(wants_file());
        event({browser_events::show_files_toggled, static_cast<int>(wants_file())});
    }
}

void FileServiceWindow::add_quick_choice(std::unique_ptr<kit::Object> button) {
    if (!button) {
        return;
    }
    if (quick_choices_ == nullptr) {
        auto area = std::make_unique<kit::Group>(quick_choice_region);
        quick_choices_ = area.get();
        insert(&parts_.selection_prompt, std::move(area));
    }
    kit::Region place = button->region();
    ++place.left;
    ++place.top;
    button->set_region(place);
    quick_choices_->add(std::move(button));
}

void FileServiceWindow::remove_quick_choice(kit::Object* button) {
    if (quick_choices_ == nullptr) {
        return;
    }
    if (button != nullptr) {
        quick_choices_->remove(*button);
    }
    if (button == nullptr || quick_choices_->children().empty()) {
        remove(*std::exchange(quick_choices_, nullptr));
    }
}

void FileServiceWindow::open_entry(kit::EventCode type, const std::string& path) {
    const bool repeated = path == selection_text();
    if (!repeated) {
        navigate(path);
    }
    const auto& confirms = repeated ? hooks.repeat : hooks.open;
    if (type == browser_events::directory_picked && confirms && confirms(path)) {
        kit::event_manager().put({browser_events::ok, path});
    }
}

void FileServiceWindow::confirm(const std::string& chosen) {
    if (chosen.empty() || core::has_wildcard(chosen)) {
        navigate(chosen);
        return;
    }
    if (target_ == nullptr) {
        return;
    }
    const kit::WaitCursor busy;
    return_to(own_directory_);
    const kit::EventCode answer = target_->event({-result_event_, chosen});
    if (!on_screen()) {
        return;  // it closed meanwhile, under a message box of the target's
    }
    return_to(listed_directory_);
    if (answer == kit::events::refused) {
        navigate(chosen);
    }
}

void FileServiceWindow::cancel() {
    if (target_ != nullptr) {
        target_->event({-result_event_});
    }
    kit::event_manager().put_front({kit::events::close, this});
    kit::event_manager().put_front({kit::events::remove, this});
    target_ = nullptr;
    result_event_ = 0;
}

}  // namespace mvx::mvxsetup
