/*
 * Turns the entries of a store's table into a listing for a person to read. dump_text writes the
 * heading and numbers the lines, entry_text tells free entries from live ones, and value_text
 * renders a live entry's native-order image according to its shape. The table is only read, and no
 * state is kept between calls.
 */
#include "records/zone/store/dump.h"

#include <cstdint>

#include "platform/numbers.h"
#include "platform/text.h"
#include "records/zone/values.h"

namespace mvx::records {
namespace {

using platform::concat;

constexpr int real_decimals = 4;
constexpr std::size_t number_width = 3;

std::string real_text(float value) {
    return platform::fixed_text(static_cast<double>(value), real_decimals);
}

std::string value_text(Shape shape, std::string_view image) {
    switch (shape) {
    case Shape::integer:
        return concat(value_of<std::int32_t>(image));
    case Shape::real:
        return real_text(value_of<float>(image));
    case Shape::pair: {
        const auto pair = value_of<IntPair>(image);
        return concat(pair.first, ' ', pair.second);
    }
    case Shape::point: {
        const auto point = value_of<ToolPoint>(image);
        return concat("type ", point.type, ", X = ", real_text(point.x),
                      ", Y = ", real_text(point.y), ", Zmax = ", real_text(point.z_max),
                      ", Zmin = ", real_text(point.z_min));
    }
    case Shape::text:
    case Shape::none:
        break;
    }
    // A text is cut at its first zero byte, and Shape::none takes the same way out of the switch.
    return std::string(terminated(image));
}

std::string entry_text(const ZoneMemoryEntry& entry, const Kinds& kinds) {
    if (!entry.live) {
        return entry.room > 0 ? concat(" --  : (", entry.room, " bytes)") : " --  : -";
    }
    const int id = entry.key.id;
    // An id from unknown_id up without a code of its own is listed by its number, without the
    // value. Id 7 is below that range, so it goes on to the last line and appears as '07' with its
    // text.
    if (id >= unknown_id && !kinds.is_named(id)) {
        return concat('\'', kinds.by_index(0).code, "' (", id, ')');
    }
    return concat('\'', kinds.by_id(id).code, "' : ", value_text(entry.key.shape, entry.image));
}

}  // namespace

std::string dump_text(std::string_view file_name, std::span<const ZoneMemoryEntry> entries,
                      const Kinds& kinds) {
    std::string text = concat('\n', file_name, " : ", entries.size(), " records\n\n");
    int record = 0;
    for (const ZoneMemoryEntry& entry : entries) {
        // Free entries are counted too, so the number in brackets is the entry's record number,
        // which starts at 1.
        text += concat('[', platform::right_aligned(concat(++record), number_width), "] ",
                       entry_text(entry, kinds), '\n');
    }
    return text;
}

}  // namespace mvx::records
