/// The lines that setmvx prints. Each begins with one blank, the carriage-control position.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "setmvx/dialogue/texts.h"

namespace mvx::setmvx {

/// The eight texts of the sub-block #9900, which say where a SET file comes from.
using HeaderTexts = std::array<std::string, 8>;

/// One line; an empty one by default.
void affich(std::string_view text = {});

/// One line: the text, then the integer in 6 columns.
void affint(std::string_view text, int value);

/// One line: the label, then the value or "<non-specifie>".
void affval(std::string_view label, std::string_view value);

/// The origin of a SET file, as seven labelled lines.
void affhdr(const HeaderTexts& header);

/// A question of at most 80 characters and " : ", leaving the cursor on the line.
void affqst(std::string_view text);
void qsttxt(Text number);

/// A heading, underlined by at most 52 dashes.
void titre(std::string_view text);
void tittxt(Text number);

/// One line of at most 70 characters, and the bell.
void bipmsg(std::string_view text);

enum class Bell : bool { silent, ring };

/// A catalogue text as one line.
void msgtxt(Text number, Bell bell = Bell::silent);

}  // namespace mvx::setmvx
