#include "records/files/fbwrite.h"

#include <limits>
#include <type_traits>

#include "platform/text.h"
#include "records/files/fbopens.h"
#include "records/files/rw_seq.h"

namespace mvx::records {
namespace {

constexpr std::size_t max_body_length = std::numeric_limits<std::int16_t>::max();

Result<FbDescriptor*> select_for_writing(int unit) {
    Result<FbDescriptor*> selected = fb_select(unit);
    if (selected.ok() && selected.value->mode == FbMode::read) {
        selected.status = selected.value->note(Status::bad_request);
    }
    return selected;
}

Status append_value(std::string& data, const FbValue& value, ByteOrder order) {
    const auto append = [&data, order]<typename Value>(const Value& held) {
        if constexpr (std::is_same_v<Value, std::string>) {
            if (held.size() > max_string_item) {
                return Status::no_room;
            }
            append_string(data, held);
        } else if constexpr (std::is_same_v<Value, bool>) {
            data += static_cast<char>(held);
        } else {
            append_number(data, held, order);
        }
        return Status::ok;
    };
    return std::visit(append, value);
}

Result<std::string> encode_values(std::string_view types, const std::vector<FbValue>& values,
                                  ByteOrder order) {
    std::string data;
    auto value = values.begin();
    while (const std::optional<Item> item = take_item(types)) {
        for (int i = 0; i < item->count; ++i, ++value) {
            if (value == values.end() || type_of(*value) != item->type) {
                return {Status::wrong_item};
            }
            if (const Status status = append_value(data, *value, order); status != Status::ok) {
                return {status};
            }
        }
    }
    return {value == values.end() ? Status::ok : Status::wrong_item, data};
}

Status write_bytes(FbDescriptor& descriptor, std::int32_t offset, std::string_view bytes) {
    return descriptor.file.write_at(offset, bytes) ? Status::write_error : Status::ok;
}

/// Cuts off what an unfinished append has left, lest it show behind a shorter record.
Status drop_bytes_from(FbDescriptor& descriptor, std::int32_t offset) {
    const bool failed = descriptor.file.size() > offset && descriptor.file.truncate(offset);
    return failed ? Status::write_error : Status::ok;
}

/// Enters a record that has been written into the header. The header goes to the disk after the
/// record, so that it never counts one that is not all there.
Status count_record(FbDescriptor& descriptor, const RecordPlace& place) {
    const FbHeader before = descriptor.header;
    descriptor.header.last_record = place.offset;
    ++descriptor.header.record_count;
    if (descriptor.shared && fb_write_header(descriptor) != Status::ok) {
        descriptor.header = before;
        return Status::write_error;
    }
    if (descriptor.index) {
        descriptor.index->places.push_back(place);
    }
    descriptor.position = place.end();
    descriptor.record_number = descriptor.header.record_count;
    return Status::ok;
}

Status append_body(FbDescriptor& descriptor, std::string_view body) {
    const Result<RecordPlace> last = seek_end(descriptor);
    if (!last.ok()) {
        return last.status;
    }
    if (body.size() > max_body_length) {
        return Status::no_room;
    }
    const RecordPlace place{descriptor.position, static_cast<std::int16_t>(body.size())};
    std::string bytes;
    append_number(bytes, place.length, descriptor.order);
    append_number(bytes, last.value.length, descriptor.order);
    bytes += body;

    if (!lies_within(place, std::numeric_limits<std::int64_t>::max()) ||
        drop_bytes_from(descriptor, place.offset) != Status::ok ||
        write_bytes(descriptor, place.offset, bytes) != Status::ok) {
        return Status::write_error;
    }
    return count_record(descriptor, place);
}

Status replace_body(FbDescriptor& descriptor, int record, std::string body) {
    if (const Status status = load_record(descriptor, record); status != Status::ok) {
        return status;
    }
    const CurrentRecord& old = descriptor.record;
    if (body.find('\0') != old.types.size()) {
        return Status::wrong_item;
    }
    const std::size_t length = old.types.size() + 1 + old.data.size();
    if (body.size() > length) {
        return Status::no_room;
    }
    if (body.size() < length) {
        body += '\0';
    }
    return write_bytes(descriptor, descriptor.position + record_header_size, body);
}

}  // namespace

RecordResult store_record(FbDescriptor& descriptor, int record, std::string_view types,
                          std::string_view data) {
    Status status =
        descriptor.mode == FbMode::read ? Status::bad_request : fb_flush_record(descriptor);
    if (status == Status::ok) {
        const std::string body = platform::concat(types, '\0', data);
        status =
            record > 0 ? replace_body(descriptor, record, body) : append_body(descriptor, body);
    }
    return {descriptor.note(status), status == Status::ok ? descriptor.record_number : 0};
}

Status mark_record(FbDescriptor& descriptor, int record, char mark) {
    if (descriptor.mode == FbMode::read) {
        return descriptor.note(Status::bad_request);
    }
    if (const Status status = load_record(descriptor, record); status != Status::ok) {
        return status;
    }
    if (descriptor.record.data.empty()) {
        return descriptor.note(Status::no_room);
    }
    const auto types_length = static_cast<std::int32_t>(descriptor.record.types.size());
    const std::int32_t offset = descriptor.position + record_header_size + types_length + 1;
    return descriptor.note(write_bytes(descriptor, offset, {&mark, 1}));
}

Status fb_flush_record(FbDescriptor& descriptor) {
    if (!descriptor.pending) {
        return Status::ok;
    }
    descriptor.pending = false;
    return descriptor.note(append_body(descriptor, std::string(1, '\0')));
}

RecordResult fb_write_record(int unit, int record, std::string_view type_list,
                             const std::vector<FbValue>& values) {
    const Result<FbDescriptor*> selected = select_for_writing(unit);
    if (!selected.ok()) {
        return {selected.status};
    }
    FbDescriptor& descriptor = *selected.value;
    const Result<RecordDescriptor> types = fb_make_descriptor(type_list);
    if (!types.ok()) {
        return {types.status};
    }
    const Result<std::string> data = encode_values(types.value, values, descriptor.order);
    if (!data.ok()) {
        return {descriptor.note(data.status)};
    }
    return store_record(descriptor, record, types.value, data.value);
}

Status fbwnxt(int unit) {
    const Result<FbDescriptor*> selected = select_for_writing(unit);
    if (!selected.ok()) {
        return selected.status;
    }
    FbDescriptor& descriptor = *selected.value;
    if (fb_flush_record(descriptor) == Status::ok) {
        descriptor.pending = true;
        descriptor.record = {};
        descriptor.record_number = descriptor.header.record_count + 1;
    }
    return descriptor.status;
}

Status fbwpos(int unit, int /*record*/) {
    const Result<FbDescriptor*> selected = fb_select(unit);
    return selected.ok() ? selected.value->note(Status::bad_request) : selected.status;
}

}  // namespace mvx::records
