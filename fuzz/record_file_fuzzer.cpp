// The input is a record file: every record is read with the types that it claims to have. It is
// then a zone.inf and a tool file, which are read, dumped and changed in both modes.
#include <array>
#include <string>

#include "fuzz/harness.h"
#include "records/files/fbget.h"
#include "records/files/fbopens.h"
#include "records/files/rw_seq.h"
#include "records/zone/journal.h"
#include "records/zone/zone.h"

namespace mvx::fuzz {
namespace {

using namespace records;

constexpr int tool = 3;

void read_every_record() {
    const Result<int> unit = fb_open(any_unit, "input", FbMode::read);
    if (!unit.ok()) {
        return;
    }
    FbDescriptor& file = *fb_descriptor(unit.value);
    for (int record = 1; load_record(file, record) == Status::ok; ++record) {
        const std::string types = file.record.types;
        static_cast<void>(fb_read_record(unit.value, record, types));
        std::array<char, 4> text{};
        static_cast<void>(fbgtnc(text));
        static_cast<void>(fbgets(text));
    }
    require(fb_close(unit.value) == Status::ok);
}

/// Whatever the damage, a put that succeeds can be read back.
void use_zone() {
    std::array<char, 24> value{};
    for (const int id : {0, 31, 104, 105, 106, 109}) {
        static_cast<void>(zgetid(from_start, id, value));
    }
    static_cast<void>(zsizer(1));
    static_cast<void>(zdelsu(all_records));
    if (const RecordResult put = zputsu(reuse_record, "job"); put.ok()) {
        require(zone_get_su(put.record - 1, value.size()).value == "job");
    }
}

}  // namespace

void run_one(const test::Installation& home, std::string_view input) {
    home.write("work/input", input);
    read_every_record();

    home.write("zone/zone.inf", input);
    use_zone();

    home.write("zone/zone.inf", input);
    if (zmemon() == Status::ok) {
        zone_dump();
        use_zone();
        require(zmemof() != Status::ok || zone_get_su(from_start, 80).value == "job");
    }

    home.write("zone/outil3.inf", input);
    static_cast<void>(tgetpp(tool, from_start));
    if (tmemon(tool) == Status::ok) {
        tool_dump();
        require(tmemof() == Status::ok);
    }
    static_cast<void>(tool_delete_after(tool, 1));
    require(!home.exists("zone/zone.lck") && !home.exists("zone/outil3.lck"));
}

}  // namespace mvx::fuzz
