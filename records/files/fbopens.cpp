#include "records/files/fbopens.h"

#include <algorithm>
#include <bit>
#include <cstddef>

#include "platform/text.h"
#include "records/files/rw_seq.h"

namespace mvx::records {
namespace {

constexpr std::size_t max_name_length = 127;

using HeaderBytes = std::array<char, file_header_size>;

/// Turns a header into the other byte order: the magic and the integers, but not the rest.
HeaderBytes reversed(HeaderBytes bytes) {
    constexpr std::size_t field_size = sizeof(std::int32_t);
    for (std::size_t field = 0; field < offsetof(FbHeader, text); field += field_size) {
        std::reverse(&bytes[field], &bytes[field + field_size]);
    }
    return bytes;
}

Status read_checked_header(FbDescriptor& descriptor) {
    if (const Status status = fb_read_header(descriptor); status != Status::ok) {
        return status;
    }
    const FbHeader& header = descriptor.header;
    if (header.variable_length == 0) {
        return Status::bad_request;
    }
    const bool sound = header.first_record == file_header_size && header.record_count >= 0;
    return sound ? Status::ok : Status::read_error;
}

/// Takes the header's word for where the last record is, which spares a walk.
Status go_past_last_record(FbDescriptor& descriptor) {
    const FbHeader& header = descriptor.header;
    descriptor.record_number = header.record_count;
    if (header.record_count == 0) {
        return Status::ok;
    }
    std::array<char, record_header_size> bytes{};
    if (header.last_record < header.first_record ||
        descriptor.file.read_at(header.last_record, bytes) != bytes.size()) {
        return Status::read_error;
    }
    const RecordPlace last{header.last_record,
                           number_at<std::int16_t>({bytes.data(), bytes.size()}, descriptor.order)};
    if (!lies_within(last, descriptor.file.size().value_or(0))) {
        return Status::read_error;
    }
    descriptor.position = last.end();
    return Status::ok;
}

Status open_file(FbDescriptor& descriptor) {
    const auto opens = [&descriptor](platform::OpenMode mode) {
        return !descriptor.file.open(descriptor.name, mode);
    };
    switch (descriptor.mode) {
    case FbMode::read:
        return opens(platform::OpenMode::read) ? read_checked_header(descriptor)
                                               : Status::cannot_open;
    case FbMode::create:
        return opens(platform::OpenMode::create) ? fb_init_header(descriptor) : Status::cannot_open;
    case FbMode::update: {
        const Status status = opens(platform::OpenMode::update) ? read_checked_header(descriptor)
                                                                : Status::cannot_open;
        return status == Status::ok ? go_past_last_record(descriptor) : status;
    }
    }
    return Status::bad_request;
}

}  // namespace

Result<int> fb_open(int unit, std::string_view name, FbMode mode) {
    name = platform::trim_right(name);
    if (name.size() > max_name_length) {
        return {Status::bad_request, unit};
    }
    if (unit == any_unit) {
        unit = fb_free_unit().value;
    }
    const Result<FbDescriptor*> selected = fb_select(unit);
    if (selected.value == nullptr) {
        return {Status::no_unit, unit};
    }
    FbDescriptor& descriptor = *selected.value;
    if (descriptor.is_open()) {
        return {descriptor.note(Status::already_open), unit};
    }

    descriptor = FbDescriptor{.mode = mode, .name = std::string(name)};
    const Status status = descriptor.note(open_file(descriptor));
    if (status != Status::ok) {
        descriptor.file = {};
    }
    return {status, unit};
}

Status fb_read_header(FbDescriptor& descriptor) {
    HeaderBytes bytes{};
    if (descriptor.file.read_at(0, bytes) != bytes.size()) {
        return descriptor.note(Status::read_error);
    }
    for (const ByteOrder order : {ByteOrder::native, ByteOrder::other}) {
        const auto header =
            std::bit_cast<FbHeader>(order == ByteOrder::native ? bytes : reversed(bytes));
        if (header.magic == FbHeader{}.magic) {
            descriptor.header = header;
            descriptor.order = order;
            return Status::ok;
        }
    }
    return descriptor.note(Status::not_record_file);
}

Status fb_init_header(FbDescriptor& descriptor) {
    descriptor.order = ByteOrder::native;
    descriptor.header = {};
    return fb_write_header(descriptor);
}

Status fb_write_header(FbDescriptor& descriptor) {
    descriptor.header.rewritten = FbHeader{}.rewritten;
    auto bytes = std::bit_cast<HeaderBytes>(descriptor.header);
    if (descriptor.order == ByteOrder::other) {
        bytes = reversed(bytes);
    }
    if (descriptor.file.write_at(0, {bytes.data(), bytes.size()})) {
        return descriptor.note(Status::write_error);
    }
    return Status::ok;
}

}  // namespace mvx::records
