#include "core/assignment.h"

#include "platform/text.h"

namespace mvx::core {

std::string_view trim_blanks(std::string_view text) { return platform::trim(text); }

std::optional<Assignment> split_assignment(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return Assignment{trim_blanks(text.substr(0, equals)), trim_blanks(text.substr(equals + 1))};
}

}  // namespace mvx::core
