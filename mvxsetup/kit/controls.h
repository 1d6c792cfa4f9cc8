/// The objects that show or take a text, and the parts of a frame.
#pragma once

#include <string_view>

#include "mvxsetup/kit/object.h"

namespace mvx::kit {

/// A label of one line.
class Prompt : public Object {
public:
    using Object::Object;
    [[nodiscard]] std::string_view class_name() const override { return "UIW_PROMPT"; }
};

/// A line to type in; Enter selects it. It also serves as an entry of a list or a combo box.
class StringField : public Object {
public:
    explicit StringField(Region region, std::string_view text = {}, int length = 0)
        : Object(region, text), max_length(length) {}
    explicit StringField(const Definition& definition)
        : Object(definition), max_length(definition.length) {}
    [[nodiscard]] std::string_view class_name() const override { return "UIW_STRING"; }

    int max_length;  ///< the most characters that the user can type; 0 for no limit
};

/// Several lines to read, wrapped at the right edge.
class TextField : public Object {
public:
    using Object::Object;
    [[nodiscard]] std::string_view class_name() const override { return "UIW_TEXT"; }
};

namespace icons {
inline constexpr std::string_view question = "QUESTION";
inline constexpr std::string_view exclamation = "EXCLAMATION";
inline constexpr std::string_view asterisk = "ASTERISK";
inline constexpr std::string_view hand = "HAND";
}  // namespace icons

/// The icon of a message. Its text says which.
class Icon : public Object {
public:
    using Object::Object;
    [[nodiscard]] std::string_view class_name() const override { return "UIW_ICON"; }
};

/// A part of a container's frame. It has no region, and is not among the container's children.
class FramePart : public Object {
public:
    using Object::Object;
};

class Border : public FramePart {
public:
    using FramePart::FramePart;
    [[nodiscard]] std::string_view class_name() const override { return "UIW_BORDER"; }
};

class Title : public FramePart {
public:
    explicit Title(std::string_view text = {}) : FramePart({}, text) {}
    explicit Title(const Definition& definition) : FramePart(definition) {}
    [[nodiscard]] std::string_view class_name() const override { return "UIW_TITLE"; }
};

/// Lets the user close the window from its frame.
class SystemButton : public FramePart {
public:
    using FramePart::FramePart;
    [[nodiscard]] std::string_view class_name() const override { return "UIW_SYSTEM_BUTTON"; }
};

class MinimizeButton : public FramePart {
public:
    using FramePart::FramePart;
    [[nodiscard]] std::string_view class_name() const override { return "UIW_MINIMIZE_BUTTON"; }
};

class MaximizeButton : public FramePart {
public:
    using FramePart::FramePart;
    [[nodiscard]] std::string_view class_name() const override { return "UIW_MAXIMIZE_BUTTON"; }
};

/// The vertical scroll bar of a list.
class ScrollBar : public FramePart {
public:
    using FramePart::FramePart;
    [[nodiscard]] std::string_view class_name() const override { return "UIW_SCROLL_BAR"; }
};

}  // namespace mvx::kit
