/// The window in which the user browses drives, directories and files, and confirms a name.
///
/// It browses by changing the current directory of the process. The process has its own directory
/// back while a result is delivered, once the window is off the screen, and after its deletion.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "mvxsetup/browser/browser_events.h"
#include "mvxsetup/browser/entry_item.h"
#include "mvxsetup/browser/layout.h"

namespace mvx::mvxsetup {

inline constexpr std::string_view all_files = "*.*";

/// Each takes the path of a directory, ending with '\', and may be empty.
struct BrowserHooks {
    std::function<std::string(std::string_view path)> label;  ///< in place of the plain name
    std::function<bool(std::string_view path)> open;    ///< true confirms a directory once opened
    std::function<bool(std::string_view path)> repeat;  ///< the same for one that was open already
};

class FileServiceWindow : public kit::Window {
public:
    FileServiceWindow();
    ~FileServiceWindow() override;

    [[nodiscard]] std::string_view class_name() const override { return "DIRECTORY_SERVICE"; }

    /// See `browser_events` and `browser_requests`.
    kit::EventCode event(const kit::Event& event) override;
    kit::Data information(kit::Request request, const kit::Data& data) override;

    /// Lists the directory that `path` leads to, or the nearest one above it; a pattern at its end
    /// becomes the filter. False when the selection line is left with a name to confirm.
    bool navigate(std::string_view path);

    [[nodiscard]] std::string selection_text() const { return parts_.selection.text(); }
    /// `all_files` for an empty filter. Filters ignore case.
    [[nodiscard]] std::string filter_text() const;
    void change_filter(const std::optional<std::string>& pattern);
    /// Offers the patterns, which blanks or any of "|,:;" separate, and applies the first.
    void fill_filters(std::string_view patterns);

    enum class Refill { if_shown, always };
    void fill_drives();
    void fill_directories();
    void fill_files(Refill refill);

    void add_quick_choice(std::unique_ptr<kit::Object> button);

    [[nodiscard]] const BrowserParts& parts() const { return parts_; }

    BrowserHooks hooks;
    bool item_navigation = true;  ///< false: clicks on directories and drives do nothing

private:
    [[nodiscard]] bool wants_file() const { return result_event_ == browser_events::file_result; }
    [[nodiscard]] kit::Object* caption_owner(kit::Request request);
    EntryItem& add_directory(EntryKind kind, int indent, std::string_view directory_name,
                             const std::string& path);

    void show();
    void set_result_event(kit::EventCode type);
    void remove_quick_choice(kit::Object* button);
    void open_entry(kit::EventCode type, const std::string& path);
    void confirm(const std::string& chosen);
    void cancel();

    BrowserParts parts_;
    kit::Group* quick_choices_ = nullptr;  ///< there only while it holds buttons
    std::string own_directory_;            ///< these two end with '\'
    std::string listed_directory_;
    std::string start_name_;
    kit::EventCode result_event_ = 0;
    kit::Object* target_ = nullptr;
};

}  // namespace mvx::mvxsetup
