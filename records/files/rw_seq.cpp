#include "records/files/rw_seq.h"

#include <limits>

#include "platform/stream.h"

namespace mvx::records {
namespace {

constexpr std::size_t max_stored_types = 63;

RecordIndex walk_records(FbDescriptor& descriptor) {
    const std::int64_t file_size = descriptor.file.size().value_or(0);
    platform::Reader reader(descriptor.file);
    RecordIndex index;
    std::int32_t offset = descriptor.header.first_record;
    reader.seek(offset);
    for (int record = 0; record < descriptor.header.record_count; ++record) {
        const std::string_view header = reader.read(record_header_size);
        if (header.size() != record_header_size) {
            index.failure = Status::read_error;
            break;
        }
        const RecordPlace place{offset, number_at<std::int16_t>(header, descriptor.order)};
        if (!lies_within(place, file_size) || reader.read(place.length).empty()) {
            index.failure = place.length > 0 ? Status::read_error : Status::no_record;
            break;
        }
        index.places.push_back(place);
        offset = place.end();
    }
    return index;
}

const RecordIndex& record_index(FbDescriptor& descriptor) {
    if (!descriptor.index) {
        descriptor.index = walk_records(descriptor);
    }
    return *descriptor.index;
}

}  // namespace

bool lies_within(const RecordPlace& place, std::int64_t file_size) {
    const std::int64_t end = std::int64_t{place.offset} + record_header_size + place.length;
    return place.length > 0 && end <= file_size && end <= std::numeric_limits<std::int32_t>::max();
}

Result<RecordPlace> seek_record(FbDescriptor& descriptor, int record) {
    const RecordIndex& index = record_index(descriptor);
    if (record < 1 || record > std::ssize(index.places)) {
        return {descriptor.note(first_failure(index.failure, Status::read_error))};
    }
    const RecordPlace& place = index.places[record - 1];
    descriptor.position = place.offset;
    descriptor.record_number = record;
    return {Status::ok, place};
}

Result<RecordPlace> seek_end(FbDescriptor& descriptor) {
    const RecordIndex& index = record_index(descriptor);
    if (index.failure != Status::ok) {
        return {descriptor.note(index.failure)};
    }
    const bool empty = index.places.empty();
    descriptor.position = empty ? descriptor.header.first_record : index.places.back().end();
    descriptor.record_number = descriptor.header.record_count;
    return {Status::ok, empty ? RecordPlace{} : index.places.back()};
}

Status load_record(FbDescriptor& descriptor, int record) {
    const Result<RecordPlace> place = seek_record(descriptor, record);
    if (!place.ok()) {
        return place.status;
    }
    std::string body(place.value.length, '\0');
    if (descriptor.file.read_at(place.value.body(), body) != body.size()) {
        return descriptor.note(Status::read_error);
    }
    const std::size_t types_length = body.find('\0');
    if (types_length > max_stored_types) {
        return descriptor.note(Status::read_error);
    }
    descriptor.record = {body.substr(0, types_length), body.substr(types_length + 1)};
    return Status::ok;
}

Result<int> record_size(FbDescriptor& descriptor, int record) {
    if (const Status status = load_record(descriptor, record); status != Status::ok) {
        return {status};
    }
    const int size = static_cast<int>(descriptor.record.data.size()) - record_tag_size;
    if (size < 0) {
        return {descriptor.note(Status::read_error)};
    }
    return {Status::ok, size};
}

Result<RecordDescriptor> fb_make_descriptor(std::string_view type_list) {
    Result<RecordDescriptor> text = descriptor_text(type_list);
    if (FbDescriptor* const current = fb_current()) {
        static_cast<void>(current->note(text.status));  // the text carries it as well
    }
    return text;
}

Status fb_seek_record(int unit, int record) {
    const Result<FbDescriptor*> selected = fb_select(unit);
    return selected.ok() ? seek_record(*selected.value, record).status : selected.status;
}

Status fb_seek_end(int unit) {
    const Result<FbDescriptor*> selected = fb_select(unit);
    return selected.ok() ? seek_end(*selected.value).status : selected.status;
}

Result<int> fb_record_size(int unit, int record) {
    const Result<FbDescriptor*> selected = fb_select(unit);
    return selected.ok() ? record_size(*selected.value, record) : Result<int>{selected.status};
}

}  // namespace mvx::records
