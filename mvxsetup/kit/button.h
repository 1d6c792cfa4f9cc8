/// Push buttons, check boxes and radio buttons. A button also serves as an entry of a list or a
/// combo box, where the left of its region indents it.
#pragma once

#include <string_view>

#include "mvxsetup/kit/data/bitmap.h"
#include "mvxsetup/kit/object.h"

namespace mvx::kit {

class Button : public Object {
public:
    /// The pixels between a push button's edge, its picture and its text.
    static constexpr int padding = 6;

    Button(Region region, std::string_view text, ButtonFlags kind = ButtonFlag::momentary,
           ObjectFlags object_flags = ObjectFlag::centred, EventCode posted = 0);
    explicit Button(const Definition& definition);

    [[nodiscard]] std::string_view class_name() const override { return "UIW_BUTTON"; }

    /// A `select` updates the selected status and calls the user function. Then, with
    /// `ButtonFlag::posts_value`, the value becomes the next event, carrying the button.
    EventCode event(const Event& event) override;
    Data information(Request request, const Data& data) override;

    [[nodiscard]] const Bitmap& bitmap() const { return bitmap_; }
    void set_bitmap(Bitmap bitmap);
    /// Takes the picture from the image storage. An unknown name leaves the button without one.
    void load_bitmap(std::string_view bitmap_name);

    /// The pixels that a push button has for its text.
    [[nodiscard]] int text_room() const;

    ButtonFlags button_flags;
    EventCode value = 0;

private:
    void press();

    Bitmap bitmap_;
};

}  // namespace mvx::kit
