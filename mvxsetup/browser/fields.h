/// Fields that show a file or directory name, and open the directory service when pressed.
#pragma once

#include <string>
#include <string_view>

#include "mvxsetup/browser/directory_service.h"
#include "mvxsetup/kit/button.h"

namespace mvx::mvxsetup {

struct SetupState;

namespace field_events {
inline constexpr kit::EventCode pressed = 10100;
inline constexpr kit::EventCode reply = 10101;  ///< from the service; carries the chosen name
}  // namespace field_events

/// Takes its words and its service from `state`, which must outlive it. It shows its value in the
/// form of `shown_path`, and keeps it as it was given.
class FileField : public kit::Button {
public:
    FileField(const kit::Definition& definition, SetupState& state);
    FileField(SetupState& state, kit::Region region, kit::ButtonFlags kind,
              kit::ObjectFlags object_flags, kit::UserFunction on_press = {},
              std::string_view bitmap_name = {});

    kit::EventCode event(const kit::Event& event) override;
    /// The text requests get and set the value.
    kit::Data information(kit::Request request, const kit::Data& data) override;

    virtual void open_service();

    /// At most `max_path` characters.
    [[nodiscard]] virtual const std::string& value() const { return value_; }
    /// A path without a file name empties the field.
    virtual void set_value(std::string_view path);
    [[nodiscard]] virtual bool is_valid_name(std::string_view path) const;

    /// Who hears of a chosen name, by default the field's window. By answering
    /// `kit::events::refused` it brings the old value back.
    void set_change_target(kit::Object* target) { change_target_ = target; }
    void set_change_event(kit::EventCode type) { change_event_ = type; }

    void set_filter(std::string_view patterns) { request_.filter = patterns; }
    void set_must_exist(bool must_exist);

protected:
    void set_mode(ServiceMode mode) { request_.mode = mode; }
    /// Has the text of `key` stand for an empty value.
    void set_empty_text(std::string_view key);
    void store_and_show(std::string_view path);
    kit::EventCode notify_change();

private:
    void set_up();
    kit::EventCode take_reply(std::string_view path);
    void keep_end_visible();

    const StringTable& strings_;
    ServiceRequest request_;
    kit::Object* change_target_ = nullptr;
    kit::EventCode change_event_ = kit::events::none;
    std::string value_;
    std::string empty_text_;
    bool must_exist_ = false;
    DirectoryService service_;
};

/// Its value ends with '\', unless it is empty.
class DirectoryField : public FileField {
public:
    DirectoryField(const kit::Definition& definition, SetupState& state);

    void open_service() override;
    /// Drops a name that is not valid, and notifies every change.
    void set_value(std::string_view path) override;
    /// The directory need not exist.
    [[nodiscard]] bool is_valid_name(std::string_view path) const override;
};

}  // namespace mvx::mvxsetup
