#include "platform/environment.h"

#include <algorithm>
#include <cstdlib>

namespace mvx::platform {

std::optional<std::string> get_environment(std::string_view name) {
    const char* const value = std::getenv(std::string(name).c_str());
    return value != nullptr && *value != '\0' ? std::optional<std::string>(value) : std::nullopt;
}

bool set_environment(std::string_view name, std::string_view value) {
    const std::string variable(name);
    if (value.empty()) {
        return ::unsetenv(variable.c_str()) == 0;
    }
    return ::setenv(variable.c_str(), std::string(value).c_str(), 1) == 0;
}

std::optional<std::string> get_environment_list(std::string_view name) {
    std::optional<std::string> list = get_environment(name);
    if (list && name == "PATH") {
        std::ranges::replace(*list, ':', ';');
    }
    return list;
}

}  // namespace mvx::platform
