/// The line of the data file that describes one object: `button BTN_OK number=3 at=1,2.5,10,1`.
#pragma once

#include <stdexcept>
#include <string_view>

#include "mvxsetup/kit/data/data_file.h"

namespace mvx::kit {

/// What is wrong with a line. It never leaves `DataFile::parse`.
class SyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The object, without children. Throws a `SyntaxError`.
[[nodiscard]] Definition parse_object_line(std::string_view line);

}  // namespace mvx::kit
