/*
 * Lets a control ask the user for a file or directory name through a window that the service owns.
 * A run turns the current request into settings of that window, fills its row of quick-choice
 * buttons and shows it. The answer comes back later as an event: the name is checked against the
 * mode, and then either reported as an error or passed on to the requester. Services that share
 * one DirectoryServices object also share the recent directories, the quick-choice lists and the
 * loaded texts, and a count of live services decides when the first and last of these are
 * forgotten.
 */
#include "mvxsetup/browser/directory_service.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "core/environ.h"
#include "mvxsetup/browser/workzone_label.h"
#include "mvxsetup/controls/button_window.h"
#include "mvxsetup/kit/application.h"
#include "mvxsetup/kit/message_box.h"
#include "mvxsetup/services/message_access.h"
#include "mvxsetup/services/paths.h"
#include "mvxsetup/windows/zfns.h"
#include "platform/path.h"
#include "platform/text.h"

namespace mvx::mvxsetup {
namespace {

constexpr std::string_view service_section = "DIRECTORY_SERVICE";
constexpr std::size_t max_previous_directories = 4;

// Slots lie 13 apart and a button is 11 wide, which leaves a gap of 2: the third button starts at
// 26 and ends before 37.
constexpr int quick_choice_slots = 5;
constexpr int slot_width = 13;
constexpr int quick_choice_width = 11;

constexpr std::array<std::pair<kit::Request, std::string_view>, 8> caption_keys{{
    {browser_requests::directories_caption, "DIRECTORIES"},
    {browser_requests::files_caption, "FILES"},
    {browser_requests::drives_caption, "DRIVES"},
    {browser_requests::show_files_caption, "EXPAND"},
    {browser_requests::filter_caption, "FILTER"},
    {browser_requests::selection_caption, "SELECTION"},
    {browser_requests::ok_caption, "OK"},
    {browser_requests::cancel_caption, "CANCEL"},
}};

template <typename Function>
void replace_if_given(Function& function, const Function& replacement) {
    if (replacement) {
        function = replacement;
    }
}

}  // namespace

std::optional<std::string> service_text(DirectoryServices& services, std::string_view key,
                                        Fallback fallback) {
    // The flag is set only when the section is missing, so a file that cannot be loaded is tried
    // once and not again for each key. The index is asked for again below, because loading may
    // have added the section.
    if (text_section_index(service_section) == core::no_section &&
        !std::exchange(services.looked_for_texts, true)) {
        static_cast<void>(core::load_text_file("mvxdso.$MVXLANG", "?TXT"));  // else texts are keys
    }
    const auto text = text_value(text_section_index(service_section), key);
    return std::optional<std::string>(!text && fallback == Fallback::key ? key : text);
}

DirectoryService::DirectoryService(DirectoryServices& services,
                                   const std::optional<ServiceRequest>& request)
    : services_(services) {
    if (core::get_variable("ENHANCEDSO")) {
        window_.hooks.label = workzone_label;
    }
    window_.item_navigation = !core::get_variable("BLOCKDSO");
    window_.information(browser_requests::set_target, this);
    set_request(request);
    for (const auto& [caption, key] : caption_keys) {
        window_.information(caption, text_or_key(key));
    }
    // Counted last: if the constructor throws, the destructor does not run, and the count stays
    // right.
    ++services_.count;
}

DirectoryService::~DirectoryService() {
    // The last service to go resets the shared state, so the next one starts without recent
    // directories and may try the text file again.
    if (--services_.count == 0) {
        services_.previous_directories.clear();
        services_.looked_for_texts = false;
    }
}

std::string DirectoryService::text_or_key(std::string_view key) const {
    return service_text(services_, key, Fallback::key).value_or("");
}

void DirectoryService::remember_directory(std::string_view chosen) const {
    std::vector<std::string>& previous = services_.previous_directories;
    const std::string directory(platform::directory_prefix(chosen));
    // A directory already in the list keeps its place. A new one goes to the front and pushes out
    // the oldest: e after d, c, b, a gives e, d, c, b. The minimum keeps a shorter list from being
    // padded with empty names.
    if (!directory.empty() && std::ranges::find(previous, directory) == previous.end()) {
        previous.insert(previous.begin(), directory);
        previous.resize(std::min(previous.size(), max_previous_directories));
    }
}

kit::EventCode DirectoryService::event(const kit::Event& event) {
    if (event.type == -browser_events::file_result ||
        event.type == -browser_events::directory_result) {
        // A result without a text, as at Cancel, ends here and the requester hears nothing.
        const std::optional<std::string> chosen = kit::text_of(event.data);
        return chosen ? take_name(*chosen) : kit::events::no_answer;
    }
    const auto* const button = dynamic_cast<const ButtonWindow*>(kit::object_of(event.data));
    if (event.type == quick_choice_made && button != nullptr) {
        follow_quick_choice(*button);
    }
    return kit::events::no_answer;
}

void DirectoryService::set_request(const std::optional<ServiceRequest>& request) {
    // The fallback request is built before the assignment, so it still copies the old hooks.
    request_ = request.value_or(ServiceRequest{.hooks = request_.hooks});
}

void DirectoryService::run(const std::optional<ServiceRequest>& request) {
    if (request) {
        set_request(request);
    }
    if (request_.mode == ServiceMode::not_set) {
        request_.mode = ServiceMode::file_any;
    }
    window_.information(browser_requests::set_result_event, wants_directory(request_.mode)
                                                                ? browser_events::directory_result
                                                                : browser_events::file_result);
    window_.information(browser_requests::set_title, text_or_key(title_key(request_.mode)));
    if (!request_.name.empty()) {
        window_.information(browser_requests::set_start_name, request_.name);
    }
    window_.information(browser_requests::fill_filters, request_.filter);
    window_.information(browser_requests::set_target, this);
    set_up_quick_choices();
    // A hook that is not given leaves the window's as it is, be it the constructor's
    // workzone_label or one from an earlier run.
    replace_if_given(window_.hooks.label, request_.hooks.label);
    replace_if_given(window_.hooks.open, request_.hooks.open);
    replace_if_given(window_.hooks.repeat, request_.hooks.repeat);
    window_.information(browser_requests::show, {});
}

void DirectoryService::set_up_quick_choices() {
    // With keep_buttons the count is not reset either, so new buttons take the slots after the old
    // ones.
    if (!request_.choices.has(QuickChoice::keep_buttons)) {
        window_.information(browser_requests::remove_quick_choice, {});
        quick_choice_count_ = 0;
    }
    const QuickChoiceLists& lists = services_.quick_choice_lists;
    add_quick_choice(QuickChoice::startup, "BTN_STARTUP", lists.startup);
    add_quick_choice(QuickChoice::previous, "BTN_PREVIOUS");
    add_quick_choice(QuickChoice::surface, "BTN_SURFACE", lists.surface);
    add_quick_choice(QuickChoice::block, "BTN_BLOCK", lists.block);
    add_quick_choice(QuickChoice::gamme, "BTN_GAMME", lists.gamme);
}

void DirectoryService::add_quick_choice(QuickChoice choice, std::string_view key,
                                        std::string_view names) {
    // One run adds at most five buttons, so the slots run out only when earlier ones were kept; a
    // choice beyond the fifth is then dropped silently.
    if (!request_.choices.has(choice) || quick_choice_count_ == quick_choice_slots) {
        return;
    }
    auto button = std::make_unique<ButtonWindow>(ChoiceButtonSpec{
        .region = {.left = slot_width * quick_choice_count_++, .width = quick_choice_width},
        .text = text_or_key(key),
        .button_flags = kit::ButtonFlag::momentary | kit::ButtonFlag::posts_value,
        .event = quick_choice_made,
        .target = this,
        .empty_choice = text_or_key("NULL_CHOICE")});
    if (choice == QuickChoice::previous) {
        button->set_values(services_.previous_directories);
    } else {
        button->set_values_from_text(names, ";, ");
    }
    // A button without names still takes its slot, but cannot be selected.
    if (button->entry_count() == 0) {
        set_object_state(button.get(), ObjectState::non_selectable);
    }
    window_.add_quick_choice(std::move(button));
}

void DirectoryService::follow_quick_choice(const ButtonWindow& button) const {
    const std::optional<std::string> choice = button.choice_text();
    if (!choice) {
        return;
    }
    // The text is put before the confirmation, so the entry is in place when ok arrives. A button
    // with a single name, or a mode that wants a file, only enters the text and leaves confirming
    // to the user.
    kit::event_manager().put({browser_events::text_entered, *choice});
    if (button.entry_count() > 1 && wants_directory(request_.mode)) {
        // By name: if the directory is not there, the selection line now shows one above it.
        kit::event_manager().put({browser_events::ok, *choice});
    }
}

kit::EventCode DirectoryService::take_name(const std::string& chosen) {
    request_.name = chosen;
    if (wants_directory(request_.mode)) {
        // An empty name stands for the root, a lone separator. The kind is still judged below from
        // the name as chosen.
        request_.name = chosen.empty() ? std::string{platform::separator} : with_separator(chosen);
    }
    if (const auto error = name_error(request_.mode, name_kind(chosen), request_.name)) {
        kit::ErrorSystem().report(window_.text(),
                                  platform::concat('\'', chosen, "' - ", text_or_key(*error)),
                                  text_or_key("OK"));
        return kit::events::refused;
    }
    // Without a requester the name just stays in the request, the window is not closed from here
    // and the directory is not remembered.
    if (request_.requester == nullptr) {
        return kit::events::no_answer;
    }
    // The window closes before the requester is told, because the requester may run this service
    // again from its event, and a later cancel would close the window just shown.
    window_.event({browser_events::cancel});
    remember_directory(request_.name);
    return request_.requester->event({request_.reply_event, request_.name});
}

}  // namespace mvx::mvxsetup
