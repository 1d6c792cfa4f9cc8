/// A button that pops up a short list of texts below itself, and reports the user's choice.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mvxsetup/kit/button.h"
#include "mvxsetup/kit/window.h"

namespace mvx::mvxsetup {

struct ChoiceConfig {
    std::vector<std::string> values;          ///< up to the first empty one
    std::optional<std::string> empty_choice;  ///< a first entry for "none", before several values
    int width = 0;                            ///< in characters
    int rows = 0;
    bool fit_values = true;  ///< the width is only the least, and the rows follow from the values
};

/// The pop-up. It shows at most five rows, and scrolls beyond them.
class ChoiceWindow : public kit::ModalWindow {
public:
    explicit ChoiceWindow(ChoiceConfig config = {});

    [[nodiscard]] const ChoiceConfig& config() const { return config_; }
    void set_config(ChoiceConfig config);

    [[nodiscard]] kit::VerticalList& list() const { return list_; }

private:
    void fill_choices();
    void show_scroll_bar(bool shown);

    ChoiceConfig config_;
    kit::VerticalList& list_;
};

struct ChoiceButtonSpec {
    kit::Region region{.width = 20};
    std::string text;
    kit::ButtonFlags button_flags =
        kit::ButtonFlag::momentary | kit::ButtonFlag::fit_height | kit::ButtonFlag::posts_value;
    kit::ObjectFlags object_flags = kit::ObjectFlag::centred;
    kit::EventCode event = kit::events::none;  ///< sent after every press; see `send_event`
    kit::Object* target = nullptr;
    std::string bitmap_name;
    std::vector<std::string> values;
    std::optional<std::string> empty_choice;
};

class ButtonWindow : public kit::Button {
public:
    static constexpr kit::EventCode pressed = 10000;

    explicit ButtonWindow(const kit::Definition& definition);
    explicit ButtonWindow(const ChoiceButtonSpec& spec);

    kit::EventCode event(const kit::Event& event) override;

    /// Takes all of `spec` but the region and the bitmap.
    void reconfigure(const ChoiceButtonSpec& spec);
    void set_values(std::vector<std::string> values);
    /// Takes the first 99 names of `names`.
    void set_values_from_text(std::optional<std::string_view> names, std::string_view separators);

    /// The entry that was picked last, or the only one. Nothing for the empty choice, and after a
    /// list that was dismissed.
    [[nodiscard]] std::optional<std::string> choice_text() const;

    [[nodiscard]] int entry_count() const;
    [[nodiscard]] const ChoiceWindow& choices() const { return choices_; }

private:
    /// A list of one entry, or of none, is not shown.
    void pop_up();

    ChoiceWindow choices_;
    kit::Object* target_ = nullptr;
    kit::EventCode event_ = kit::events::none;
};

}  // namespace mvx::mvxsetup
