#include "mvxsetup/services/message_access.h"

#include "core/environ.h"
#include "core/messages.h"
#include "mvxsetup/services/column_table.h"

namespace mvx::mvxsetup {
namespace {

constexpr std::string_view formats_section = "formats";
constexpr int format_columns = 2;

const core::MessageStore* texts() { return core::text_store().get(); }
const core::MessageStore* parameters() { return core::parameter_store().get(); }

}  // namespace

int text_section_index(std::string_view name) { return core::section_index(texts(), name); }

int parameter_section_index(std::string_view name) {
    return core::section_index(parameters(), name);
}

std::string_view text_section_name(int section) {
    return core::section_name(texts(), section).value_or("");
}

std::optional<std::string_view> text_message(int section, int slot) {
    return core::message_text(texts(), section, slot);
}

std::optional<std::string_view> parameter_message(int section, int slot) {
    return core::message_text(parameters(), section, slot);
}

std::optional<std::string_view> text_value(int section, std::string_view key) {
    return core::get_message_value(texts(), section, key);
}

std::optional<std::string_view> parameter_value(int section, std::string_view key) {
    return core::get_message_value(parameters(), section, key);
}

std::string format_message(Formatter& formatter, int section, int slot) {
    if (!formatter.formats) {
        formatter.formats = column_table(std::nullopt, texts(), formats_section, format_columns);
    }
    const std::string_view message = text_message(section, slot).value_or("message not found\n");
    return formatter.formats ? substitute_fields(message, *formatter.formats, formatter.column)
                             : std::string(message);
}

core::Status set_format_column(Formatter& formatter, int column) {
    formatter.column = column;
    const bool exists = formatter.formats && column >= 0 && column < formatter.formats->columns;
    return exists ? core::Status::ok : core::Status::failed;
}

int format_column(const Formatter& formatter) { return formatter.column; }

}  // namespace mvx::mvxsetup
