#include "mvxsetup/browser/layout.h"

#include "mvxsetup/browser/browser_events.h"
#include "mvxsetup/browser/pictures.h"
#include "mvxsetup/kit/application.h"
#include "mvxsetup/services/file_status.h"

namespace mvx::mvxsetup {
namespace {

using kit::ButtonFlag;
using kit::Region;

kit::VerticalList& add_list(kit::Group& group, Region region) {
    auto& list = group.emplace<kit::VerticalList>(region);
    list.window_flags = kit::WindowFlag::one_column | kit::WindowFlag::pictured_entries;
    list.emplace<kit::ScrollBar>();
    return list;
}

kit::Prompt& add_box_prompt(kit::Group& group, Region region, std::string_view text) {
    return group.emplace<kit::Prompt>(region, text, kit::ObjectFlag::right_aligned);
}

kit::Button& add_button(kit::Window& window, Region region, std::string_view text, ButtonFlag role,
                        kit::EventCode posted) {
    return window.emplace<kit::Button>(
        region, text,
        ButtonFlag::momentary | ButtonFlag::fit_height | ButtonFlag::posts_value | role,
        kit::ObjectFlag::centred, posted);
}

}  // namespace

BrowserParts::BrowserParts(kit::Window& window)
    : directories(
          window.emplace<kit::Group>(Region{0, 0, 540, 141, kit::Unit::tenths}, "Directories")),
      directory_list(add_list(directories, {0, 1, 53, 12})),
      drives_prompt(add_box_prompt(directories, {21, 13, 12}, "Drives:")),
      drive_box(directories.emplace<kit::ComboBox>(Region{34, 13, 19})),
      files(window.emplace<kit::Group>(Region{550, 0, 330, 141, kit::Unit::tenths}, "Files:")),
      file_list(add_list(files, {0, 1, 32, 12})),
      show_files(files.emplace<kit::Button>(Region{1, 13, 14}, "Show files", ButtonFlag::check_box,
                                            kit::ObjectFlags{})),
      filter_prompt(add_box_prompt(files, {15, 13, 7}, "Filter:")),
      filter_box(files.emplace<kit::ComboBox>(Region{23, 13, 9})),
      selection_prompt(window.emplace<kit::Prompt>(Region{1, 16, 37}, "Selection")),
      selection(
          window.emplace<kit::StringField>(Region{1, 17, 53}, "", static_cast<int>(max_path))),
      ok(add_button(window, {65, 15, 22}, "OK", ButtonFlag::default_button, browser_events::ok)),
      cancel(add_button(window, {65, 17, 22}, "Cancel", ButtonFlag::cancel_button,
                        browser_events::cancel)) {
    window.emplace<kit::Title>("File Service");
    window.emplace<kit::Border>();
    window.emplace<kit::SystemButton>();
    ok.set_bitmap(ok_picture());
    cancel.set_bitmap(cancel_picture());
    selection.user_function = posting_text(browser_events::text_entered);
    show_files.user_function = [](kit::Object& box, const kit::Event& input) {
        kit::event_manager().put(
            {browser_events::show_files_toggled, static_cast<int>(box.selected())});
        return input.type;
    };
}

kit::UserFunction posting_text(kit::EventCode type) {
    return [type](kit::Object& object, const kit::Event& input) {
        if (input.type == kit::events::select) {
            kit::event_manager().put({type, object.text()});
        }
        return input.type;
    };
}

}  // namespace mvx::mvxsetup
