/// The main window: one page of settings at a time, with Save and Exit.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "mvxsetup/services/settings.h"
#include "mvxsetup/windows/dtuidlg.h"

namespace mvx::mvxsetup {

namespace setup_events {
// A page's `show` event switches to it. Its `validate` event stores it into its record, and
// answers `kit::events::accepted` or `kit::events::refused`.
inline constexpr kit::EventCode show_install_paths = 11003;
inline constexpr kit::EventCode validate_install_paths = 11004;
inline constexpr kit::EventCode show_data_directories = 11005;
inline constexpr kit::EventCode validate_data_directories = 11006;
inline constexpr kit::EventCode show_preferences = 11011;
inline constexpr kit::EventCode validate_preferences = 11012;
inline constexpr kit::EventCode show_final_page = 11013;
inline constexpr kit::EventCode validate_final_page = 11014;
inline constexpr kit::EventCode save = 11015;
inline constexpr kit::EventCode exit = 11016;
}  // namespace setup_events

class SetupWindow : public DtuiDialog {
public:
    /// Loads the window and the settings. No page is on show yet. A data file that lacks what the
    /// window needs ends the program.
    explicit SetupWindow(SetupState& state);

    /// Closing the window from its frame is Exit.
    kit::EventCode event(const kit::Event& event) override;

    bool first_run = false;  ///< Exit then asks to save, changes or none

private:
    struct PageRow;

    struct Page {
        const PageRow* row = nullptr;
        kit::Object* button = nullptr;
        kit::Object* group = nullptr;         ///< null on the final page
        std::unique_ptr<kit::Object> parked;  ///< owns the group while it is not on show
        std::function<void()> fill = [] {};
        std::function<bool()> store = [] { return true; };
    };

    static constexpr std::size_t page_count = 4;
    static const std::array<PageRow, page_count> page_table;

    void load_groups();
    template <typename Group, typename Record>
    void take_group(DtuiWindow& groups, Page& page, Record& record);

    void switch_to(Page& page);
    void point_arrows();
    [[nodiscard]] bool validate();
    /// False unless every change is on the disk.
    bool save();
    void exit();

    InstallPathsRecord install_paths_;
    DataOutRecord data_directories_;
    PreferencesRecord preferences_;
    std::array<Page, page_count> pages_;
    Page* page_ = nullptr;                      ///< the one on show
    const kit::Object* after_group_ = nullptr;  ///< what follows a group for the Tab key
};

}  // namespace mvx::mvxsetup
