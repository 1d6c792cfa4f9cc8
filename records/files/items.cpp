#include "records/files/items.h"

#include "platform/text.h"

namespace mvx::records {
namespace {

constexpr std::string_view item_separators = " ,";
constexpr std::string_view type_letters = "LCIWRDS";
constexpr int max_items = 12;
constexpr int max_count = 999;
constexpr std::size_t count_digits = 3;

/// The number that leads `item`, 1 without one; any number too large comes out as the next above
/// the largest count.
int leading_count(std::string_view item) {
    int count = 0;
    for (std::size_t i = 0; i < item.size() && platform::is_digit(item[i]); ++i) {
        count = std::min(count * 10 + (item[i] - '0'), max_count + 1);
    }
    return std::max(count, 1);
}

}  // namespace

std::optional<Item> take_item(std::string_view& list) {
    list.remove_prefix(std::min(list.find_first_not_of(item_separators), list.size()));
    if (list.empty()) {
        return std::nullopt;
    }
    const std::string_view text = list.substr(0, list.find_first_of(item_separators));
    list.remove_prefix(text.size());

    const std::size_t letter = text.find_first_of(type_letters);
    return Item{letter == text.npos ? ItemType::none : static_cast<ItemType>(text[letter]),
                leading_count(text), !std::all_of(text.begin(), text.end(), platform::is_digit)};
}

Result<RecordDescriptor> descriptor_text(std::string_view list) {
    RecordDescriptor text;
    for (int items = 0; const std::optional<Item> item = take_item(list); ++items) {
        if (item->type == ItemType::none) {
            return {Status::bad_type, text};
        }
        if (items == max_items || item->count > max_count) {
            return {Status::no_room, text};
        }
        const std::string count = std::to_string(item->count);
        text.append(count_digits - count.size(), '0');
        text += platform::concat(count, static_cast<char>(item->type), ' ');
    }
    return {Status::ok, text};
}

void append_string(std::string& data, std::string_view text) {
    const std::size_t least = text.empty() ? 0 : 1;
    data += static_cast<char>(std::max(without_fill(text).size(), least));
    data += text;
}

std::optional<std::string_view> string_at(std::string_view data) {
    if (data.empty()) {
        return std::nullopt;
    }
    const std::size_t length = static_cast<unsigned char>(data.front());
    return length < data.size() ? std::optional(data.substr(1, length)) : std::nullopt;
}

std::string_view without_fill(std::string_view text) {
    return text.substr(0, text.find_last_not_of(fill_byte) + 1);
}

}  // namespace mvx::records
