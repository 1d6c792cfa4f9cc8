/// Objects that own others: groups, lists and combo boxes, and the base of windows.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mvxsetup/kit/object.h"

namespace mvx::kit {

class Container : public Object {
public:
    using Objects = std::vector<std::unique_ptr<Object>>;
    /// True when `a` belongs before `b`. Equal children stay in the order of their adding.
    using Order = std::function<bool(const Object& a, const Object& b)>;

    explicit Container(Region region = {}, std::string_view text = {},
                       ObjectFlags object_flags = {});
    /// Also builds the children, through the application's object table.
    explicit Container(const Definition& definition);
    ~Container() override;

    /// Passes the program's events on to the current child. That is how the event that a button
    /// posts reaches its window, then its group, then the button itself.
    EventCode event(const Event& event) override;

    /// Adds a child at the end, or where `order` puts it, or adds a part of the frame.
    template <typename Kind>
    Kind& add(std::unique_ptr<Kind> object) {
        return static_cast<Kind&>(insert(nullptr, std::move(object)));
    }
    /// Builds the object and adds it.
    template <typename Kind, typename... Arguments>
    Kind& emplace(Arguments&&... arguments) {
        return add(std::make_unique<Kind>(std::forward<Arguments>(arguments)...));
    }
    /// Adds a child just before another, whatever the order. With null it is `add`.
    Object& insert(const Object* before, std::unique_ptr<Object> object);

    /// Hands a child or a part of the frame back; null when it is neither.
    template <typename Kind>
    std::unique_ptr<Kind> remove(Kind& object) {
        return std::unique_ptr<Kind>(static_cast<Kind*>(release(object).release()));
    }
    /// Deletes the children. The frame stays.
    void clear();
    /// Puts the children in `order`, when there is one.
    virtual void sort();

    /// In the order in which the Tab key visits them.
    [[nodiscard]] const Objects& children() const { return children_; }
    /// Null when there is no child.
    [[nodiscard]] Object* first() const;
    [[nodiscard]] Object* last() const;

    /// The first object with that number or name, at any depth. Null when there is none, or when
    /// it is no `Kind`.
    template <typename Kind = Object>
    [[nodiscard]] Kind* find(int wanted) const {
        return dynamic_cast<Kind*>(find_if([&](const Object& o) { return o.number == wanted; }));
    }
    template <typename Kind = Object>
    [[nodiscard]] Kind* find(std::string_view wanted) const {
        return dynamic_cast<Kind*>(find_if([&](const Object& o) { return o.name == wanted; }));
    }
    [[nodiscard]] Object* find_if(const std::function<bool(const Object&)>& matches) const;

    /// The part of the frame that is a `Kind`, or null.
    template <typename Kind>
    [[nodiscard]] Kind* frame_part() const {
        for (const auto& part : frame_) {
            if (auto* const found = dynamic_cast<Kind*>(part.get())) {
                return found;
            }
        }
        return nullptr;
    }

    /// The child that was selected or made current last, or null. A list highlights it and scrolls
    /// it into view, and a combo box shows it.
    [[nodiscard]] Object* current() const { return current_; }
    void set_current(Object* child);

    /// Where the children's regions start, from the container's own corner.
    [[nodiscard]] virtual Point client_offset() const { return {}; }

    WindowFlags window_flags;
    Order order;

protected:
    /// Builds and adds the children of `definition`. One that fails marks a read error.
    void add_defined(const Definition& definition);
    void set_on_screen(bool on_screen) override;

private:
    std::unique_ptr<Object> release(const Object& object);

    Objects children_;
    Objects frame_;
    Object* current_ = nullptr;
};

/// A box around its children. Its text is the caption; without one it draws nothing, and with one
/// it hides what was there before it.
class Group : public Container {
public:
    using Container::Container;
    [[nodiscard]] std::string_view class_name() const override { return "UIW_GROUP"; }
    [[nodiscard]] Point client_offset() const override;
};

/// Shows the text and the picture of each child on a row. A click, Space or Enter selects one.
class VerticalList : public Container {
public:
    using Container::Container;
    [[nodiscard]] std::string_view class_name() const override { return "UIW_VT_LIST"; }
};

/// One row high, whatever its region says. Picking a child makes it current and selects it.
class ComboBox : public Container {
public:
    using Container::Container;
    [[nodiscard]] std::string_view class_name() const override { return "UIW_COMBO_BOX"; }

    /// The text of the current child; without one, the text that was set.
    [[nodiscard]] std::string text() const override;
    /// Makes the first child with that text current, or none when there is no such child.
    void set_text(std::string_view text) override;
    [[nodiscard]] Region pixel_region() const override;
};

}  // namespace mvx::kit
