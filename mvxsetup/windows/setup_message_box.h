/// The message box of the error system, with its buttons in the user's language.
#pragma once

#include <string_view>

#include "mvxsetup/kit/message_box.h"
#include "mvxsetup/windows/errsys.h"

namespace mvx::mvxsetup {

class StringTable;

class SetupMessageBox : public kit::MessageBox {
public:
    /// `contents` names the buttons and the icon, and `strings` gives the buttons their words.
    SetupMessageBox(const StringTable& strings, std::string_view title, Answers contents,
                    std::string_view text);

    /// Shows the box until a button other than Help is pressed. `Answer::none` when it is closed.
    Answer ask();
};

}  // namespace mvx::mvxsetup
