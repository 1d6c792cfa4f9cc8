/// The numbered texts that setmvx takes from the general catalogue, ?TXT/textg.<language>.
#pragma once

#include <string>

#include "records/numeric/text_numbers.h"

namespace mvx::setmvx {

using Text = records::text::Number;

/// The text in the user's language, without trailing blanks.
[[nodiscard]] std::string catalogue_text(Text number);

}  // namespace mvx::setmvx
