/// The directory service: asks the user for a file or directory name on behalf of a control.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mvxsetup/browser/file_service_window.h"
#include "mvxsetup/browser/name_check.h"
#include "mvxsetup/services/string_table.h"

namespace mvx::mvxsetup {

class ButtonWindow;

/// The buttons below the lists, each of which offers a list of names.
enum class QuickChoice : std::uint16_t {
    startup = 0x1,
    previous = 0x2,  ///< the last four directories that were chosen through any service
    surface = 0x4,
    block = 0x8,
    gamme = 0x10,
    keep_buttons = 0x20,  ///< those of the previous run stay, and the others follow them
};
using QuickChoices = kit::Flags<QuickChoice>;

/// Names separated by semicolons, commas or blanks.
struct QuickChoiceLists {
    std::string startup;
    std::string surface;
    std::string block;
    std::string gamme;
};

struct ServiceRequest {
    kit::Object* requester = nullptr;
    kit::EventCode reply_event = 0;  ///< carries the chosen name to the requester
    ServiceMode mode = ServiceMode::not_set;
    QuickChoices choices;
    std::string filter;  ///< patterns, of which the first applies at the start
    std::string name;    ///< where to start; afterwards, the chosen name
    BrowserHooks hooks;  ///< each one that is set replaces the window's
};

/// What the services of a program have in common.
struct DirectoryServices {
    int count = 0;                                  ///< the services that exist
    std::vector<std::string> previous_directories;  ///< the newest first; forgotten with the last
    bool looked_for_texts = false;                  ///< the same
    QuickChoiceLists quick_choice_lists;            ///< empty until the program fills them
};

/// The text of `key` in the service's section, which is loaded from mvxdso.<MVXLANG> on first need.
[[nodiscard]] std::optional<std::string> service_text(DirectoryServices& services,
                                                      std::string_view key, Fallback fallback);

/// Never shown itself: it is the target of its window's events.
class DirectoryService : public kit::Object {
public:
    /// From a quick-choice button, which it carries.
    static constexpr kit::EventCode quick_choice_made = 10001;

    /// ENHANCEDSO has the window label directories with `workzone_label`, and BLOCKDSO has it
    /// ignore clicks on directories and drives. `services` must outlive the service.
    explicit DirectoryService(DirectoryServices& services,
                              const std::optional<ServiceRequest>& request = std::nullopt);
    ~DirectoryService() override;

    /// A name that does not suit the mode is reported and `kit::events::refused`. A good one
    /// closes the window and goes to the requester, whose result is returned.
    kit::EventCode event(const kit::Event& event) override;

    /// Without a request, clears all of the current one but its hooks.
    void set_request(const std::optional<ServiceRequest>& request);
    /// Shows the window for `request`, or for the current one, and returns at once.
    void run(const std::optional<ServiceRequest>& request = std::nullopt);

    [[nodiscard]] FileServiceWindow& window() { return window_; }

private:
    void set_up_quick_choices();
    void add_quick_choice(QuickChoice choice, std::string_view key, std::string_view names = {});
    void follow_quick_choice(const ButtonWindow& button) const;
    kit::EventCode take_name(const std::string& chosen);
    [[nodiscard]] std::string text_or_key(std::string_view key) const;
    void remember_directory(std::string_view chosen) const;

    DirectoryServices& services_;

    FileServiceWindow window_;
    ServiceRequest request_;
    int quick_choice_count_ = 0;
};

}  // namespace mvx::mvxsetup
