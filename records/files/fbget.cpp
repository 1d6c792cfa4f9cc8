#include "records/files/fbget.h"

#include <type_traits>
#include <utility>

#include "platform/text.h"
#include "records/files/rw_seq.h"

namespace mvx::records {
namespace {

/// Counts `count` values of `type` off the descriptor text.
Status claim_values(CurrentRecord& record, ItemType type, std::size_t count) {
    if (record.item.count == 0) {
        std::string_view rest = std::string_view(record.types).substr(record.next_type);
        const std::optional<Item> item = take_item(rest);
        if (!item) {
            return Status::no_more_items;
        }
        record.item = *item;
        record.next_type = record.types.size() - rest.size();
    }
    if (record.item.type != type || std::cmp_less(record.item.count, count)) {
        return Status::wrong_item;
    }
    record.item.count -= static_cast<int>(count);
    return Status::ok;
}

std::string_view unread_data(const CurrentRecord& record) {
    return std::string_view(record.data).substr(record.cursor);
}

template <typename Value>
Status get_values(std::span<Value> values) {
    FbDescriptor* const descriptor = fb_current();
    if (descriptor == nullptr) {
        return Status::no_more_items;
    }
    CurrentRecord& record = descriptor->record;
    if (const Status status = claim_values(record, type_of(Value{}), values.size());
        status != Status::ok) {
        return descriptor->note(status);
    }
    using Stored = std::conditional_t<std::is_same_v<Value, bool>, char, Value>;
    if (unread_data(record).size() < values.size() * sizeof(Stored)) {
        return descriptor->note(Status::read_error);
    }
    for (Value& value : values) {
        value = static_cast<Value>(number_at<Stored>(unread_data(record), descriptor->order));
        record.cursor += sizeof(Stored);
    }
    return Status::ok;
}

template <typename Value>
Result<Value> get_value() {
    Result<Value> result;
    result.status = get_values(std::span(&result.value, 1));
    return result;
}

Result<std::string> get_string() {
    FbDescriptor* const descriptor = fb_current();
    if (descriptor == nullptr) {
        return {Status::no_more_items};
    }
    CurrentRecord& record = descriptor->record;
    if (const Status status = claim_values(record, ItemType::string, 1); status != Status::ok) {
        return {descriptor->note(status)};
    }
    const std::optional<std::string_view> text = string_at(unread_data(record));
    if (!text) {
        return {descriptor->note(Status::no_room)};
    }
    record.cursor += 1 + text->size();
    return {Status::ok, std::string(*text)};
}

template <typename Value>
Status add_value(std::vector<FbValue>& values, Result<Value> result) {
    values.emplace_back(std::in_place_type<Value>, std::move(result.value));
    return result.status;
}

Status add_next_value(std::vector<FbValue>& values, const Item& item) {
    switch (item.type) {
    case ItemType::logical:
        return add_value(values, fbgetl());
    case ItemType::character:
        return add_value(values, fbgetc());
    case ItemType::word:
        return add_value(values, fbgetw());
    case ItemType::integer:
        return add_value(values, fbgeti());
    case ItemType::real:
        return add_value(values, fbgetr());
    case ItemType::double_real:
        return add_value(values, fbgetd());
    case ItemType::string:
        return add_value(values, get_string());
    case ItemType::none:
        break;
    }
    return item.has_letter ? Status::wrong_item : Status::bad_type;
}

Result<std::vector<FbValue>> get_all_values(std::string_view types) {
    Result<std::vector<FbValue>> all;
    while (const std::optional<Item> item = take_item(types)) {
        for (int i = 0; i < item->count; ++i) {
            const Status status = add_next_value(all.value, *item);
            all.status = first_failure(status, all.status);
            // Without its type or its length, nothing tells where the next value starts.
            if (item->type == ItemType::none || status == Status::no_room) {
                return all;
            }
        }
    }
    return all;
}

}  // namespace

Result<std::vector<FbValue>> fb_read_record(int unit, int record, std::string_view types) {
    const Result<FbDescriptor*> selected = fb_select(unit);
    const Status status = selected.ok() ? load_record(*selected.value, record) : selected.status;
    if (status != Status::ok) {
        return {status};
    }
    FbDescriptor& descriptor = *selected.value;
    if (descriptor.record.types != types) {
        return {descriptor.note(Status::bad_type)};
    }
    Result<std::vector<FbValue>> values = get_all_values(types);
    static_cast<void>(descriptor.note(values.status));  // the values carry it as well
    descriptor.record.rewind();
    ++descriptor.record_number;
    return values;
}

Result<bool> fbgetl() { return get_value<bool>(); }
Result<char> fbgetc() { return get_value<char>(); }
Result<std::int16_t> fbgetw() { return get_value<std::int16_t>(); }
Result<std::int32_t> fbgeti() { return get_value<std::int32_t>(); }
Result<float> fbgetr() { return get_value<float>(); }
Result<double> fbgetd() { return get_value<double>(); }

Status fbgets(std::span<char> text) {
    const Result<std::string> stored = get_string();
    if (!stored.ok()) {
        return stored.status;
    }
    platform::assign_padded(text, stored.value);
    return stored.value.size() > text.size() ? fb_current()->note(Status::no_room) : Status::ok;
}

Status fbgtnl(std::span<bool> values) { return get_values(values); }
Status fbgtnc(std::span<char> values) { return get_values(values); }
Status fbgtnw(std::span<std::int16_t> values) { return get_values(values); }
Status fbgtni(std::span<std::int32_t> values) { return get_values(values); }
Status fbgtnr(std::span<float> values) { return get_values(values); }
Status fbgtnd(std::span<double> values) { return get_values(values); }

}  // namespace mvx::records
