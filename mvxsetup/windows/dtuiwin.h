/// Windows that come from the kit's data file and take their words from the string table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "mvxsetup/kit/data/data_file.h"
#include "mvxsetup/kit/window.h"
#include "mvxsetup/windows/errsys.h"

namespace mvx::mvxsetup {

struct SetupState;

enum class LoadFlag : std::uint16_t {
    warn = 0x1,    ///< a failure is printed
    fatal = 0x2,   ///< a failure is printed and ends the program with status 1
    centre = 0x4,  ///< the window is centred as it is built
};
using LoadFlags = kit::Flags<LoadFlag>;

constexpr LoadFlags operator|(LoadFlag a, LoadFlag b) { return LoadFlags(a) | b; }

/// What the windows share: the data file that they come from, and where they report.
struct WindowFiles {
    std::optional<kit::DataFile> data_file;
    std::string data_file_path;
    ErrorSystem* errors = nullptr;  ///< with null, as at the start, reports are printed
};

/// Makes `path` the data file of all windows, unless it is already. Returns the current path.
std::string open_data_file(WindowFiles& windows, std::optional<std::string_view> path,
                           LoadFlags flags);

/// A window reaches the program's state through `state()`, which must outlive it.
class DtuiWindow : public kit::Window {
public:
    /// Loads the window `window_name`. Its texts are looked for in `section` first; "" for none.
    DtuiWindow(SetupState& state, std::string_view window_name, std::string_view section,
               LoadFlags load_flags);
    /// An empty window with a frame.
    DtuiWindow(SetupState& state, kit::Region region, std::string_view section,
               LoadFlags load_flags);

    kit::EventCode event(const kit::Event& event) override;

    virtual void set_sections();
    /// Runs once the window is on the screen.
    virtual void event_hook() {}
    /// Asks the kit to close the window, after the events that are queued.
    virtual void close_window();
    virtual bool load_window(std::string_view window_name);

    /// The text of `key` in the window's own section, else in the general one, else in that of the
    /// errors; at worst the key itself.
    [[nodiscard]] std::string lookup_text(std::string_view key) const;

    /// Report the text of `key`. Each gives the answer; nothing when it could only be printed.
    std::optional<Answer> report_error(std::optional<std::string_view> key,
                                       const Arguments& arguments = {},
                                       Answers buttons = Answer::ok) const;
    std::optional<Answer> report_warning(std::optional<std::string_view> key,
                                         const Arguments& arguments = {},
                                         Answers buttons = Answer::ok) const;

    [[nodiscard]] bool owns_image_storage() const { return owns_image_storage_; }
    [[nodiscard]] SetupState& state() const { return state_; }

    /// Marks the window as not loaded, and reports that as its flags ask.
    void fail_loading();

private:
    std::optional<Answer> report(Report severity, std::string_view title_key,
                                 std::optional<std::string_view> key, const Arguments& arguments,
                                 Answers buttons) const;

    SetupState& state_;
    LoadFlags load_flags_;
    bool owns_image_storage_ = false;
    std::string own_section_;
    std::string general_section_;
    std::string errors_section_;
};

}  // namespace mvx::mvxsetup
