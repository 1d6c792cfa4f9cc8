#include "mvxsetup/browser/fields.h"

#include <utility>

#include "mvxsetup/kit/application.h"
#include "mvxsetup/services/files.h"
#include "mvxsetup/services/paths.h"
#include "mvxsetup/state.h"
#include "mvxsetup/windows/zfns.h"
#include "platform/utf8.h"

namespace mvx::mvxsetup {
namespace {

constexpr std::string_view field_section = "ZDTYPES";
constexpr std::size_t max_empty_text = 19;

bool has_file_part(std::string_view path) {
    return !path_part(path, PathPart::name_and_extension).empty();
}

bool has_asterisk(std::string_view path) { return path.find('*') != std::string_view::npos; }

}  // namespace

FileField::FileField(const kit::Definition& definition, SetupState& state)
    : Button(definition), strings_(state.strings), service_(state.directory_services) {
    set_up();
}

FileField::FileField(SetupState& state, kit::Region region, kit::ButtonFlags kind,
                     kit::ObjectFlags object_flags, kit::UserFunction on_press,
                     std::string_view bitmap_name)
    : Button(region, "", kind, object_flags),
      strings_(state.strings),
      service_(state.directory_services) {
    user_function = std::move(on_press);
    load_bitmap(bitmap_name);
    set_up();
}

void FileField::set_up() {
    request_ = {.requester = this,
                .reply_event = field_events::reply,
                .mode = ServiceMode::file_any,
                .choices = QuickChoices(QuickChoice::startup) | QuickChoice::previous |
                           QuickChoice::surface | QuickChoice::block,
                .filter = std::string(all_files)};
    set_empty_text("NOFILE");
    set_button_event(this, field_events::pressed);
}

kit::EventCode FileField::event(const kit::Event& event) {
    switch (event.type) {
    case field_events::pressed:
        open_service();
        return event.type;
    case field_events::reply:
        return take_reply(kit::text_of(event.data).value_or(""));
    default:
        return Button::event(event);
    }
}

kit::Data FileField::information(kit::Request request, const kit::Data& data) {
    switch (request) {
    case kit::requests::get_text:
        return value();
    case kit::requests::set_text:
        set_value(kit::text_of(data).value_or(""));
        return data;
    default:
        return Button::information(request, data);
    }
}

void FileField::open_service() {
    request_.name = value_;
    service_.run(request_);
}

void FileField::set_value(std::string_view path) {
    path = path.substr(0, max_path);
    if (path != value_) {
        store_and_show(has_file_part(path) ? path : "");
    }
}

bool FileField::is_valid_name(std::string_view path) const {
    if (!has_file_part(path)) {
        return true;
    }
    return !has_asterisk(path) && !path_part(path, PathPart::name).empty() &&
           (!must_exist_ || file_test(path) == FileStatus::ok);
}

void FileField::set_must_exist(bool must_exist) {
    must_exist_ = must_exist;
    set_mode(must_exist ? ServiceMode::file_old : ServiceMode::file_any);
}

void FileField::set_empty_text(std::string_view key) {
    empty_text_ = platform::first_characters(strings_.text(field_section, key), max_empty_text);
    store_and_show(value_);
}

void FileField::store_and_show(std::string_view path) {
    value_ = std::string(path);
    set_text(value_.empty() ? empty_text_ : shown_path(value_));
    keep_end_visible();
}

kit::EventCode FileField::notify_change() {
    if (change_event_ == kit::events::none) {
        return kit::events::no_answer;
    }
    return (change_target_ != nullptr ? *change_target_ : root()).event({change_event_, this});
}

kit::EventCode FileField::take_reply(std::string_view path) {
    const std::string old_value = value();
    set_value(path);
    const kit::EventCode result = notify_change();
    if (result == kit::events::refused) {
        set_value(old_value);
    }
    return result;
}

void FileField::keep_end_visible() {
    flags.clear(kit::ObjectFlag::centred);
    flags.set(kit::ObjectFlag::right_aligned, text_room() < kit::display().text_width(text()));
    refresh();
}

DirectoryField::DirectoryField(const kit::Definition& definition, SetupState& state)
    : FileField(definition, state) {
    set_mode(ServiceMode::directory_any);
    set_empty_text("NODIR");
}

void DirectoryField::open_service() {
    set_mode(ServiceMode::directory_any);
    FileField::open_service();
}

void DirectoryField::set_value(std::string_view path) {
    std::string directory = with_separator(path);
    if (directory.size() > max_path) {
        directory = with_separator(directory.substr(0, max_path - 1));
    }
    if (directory != value() && is_valid_name(directory)) {
        store_and_show(directory);
        notify_change();
    }
}

bool DirectoryField::is_valid_name(std::string_view path) const {
    return !has_asterisk(path) && file_test(without_separator(path)) != FileStatus::ok &&
           path_part(path, PathPart::extension).empty();
}

}  // namespace mvx::mvxsetup
