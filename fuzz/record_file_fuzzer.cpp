// The input is a record file, whose records are read with the types that they claim to have; or a
// zone.inf or a tool file, which is read, dumped and changed. Opening and locking are most of the
// cost, so an input is put to one use only, which its length chooses.

#include <array>
#include <string>

#include "fuzz/harness.h"
#include "records/files/fbget.h"
#include "records/files/fbopens.h"
#include "records/files/rw_seq.h"
#include "records/zone/directory.h"
#include "records/zone/journal.h"
#include "records/zone/zone.h"

namespace mvx::fuzz {
namespace {

using namespace records;

constexpr int tool = 3;
constexpr std::size_t text_size = 80;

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

void use_zone_file() {
    if (zopen() == Status::ok) {
        use_zone();
        require(zclose() == Status::ok);
    }
}

void use_zone_table() {
    if (zmemon() == Status::ok) {
        zone_dump();
        use_zone();
        require(zmemof() != Status::ok || zone_get_su(from_start, text_size).value == "job");
    }
}

void use_tool_file() {
    if (topen(tool) != Status::ok) {
        return;
    }
    static_cast<void>(tgetpp(tool, from_start));
    if (tmemon(tool) == Status::ok) {
        tool_dump();
        require(tmemof() == Status::ok);
    }
    static_cast<void>(tool_delete_after(tool, 1));
}

struct Use {
    std::string_view file;
    void (*run)();
};

constexpr std::array uses{Use{"work/input", read_every_record}, Use{"work/zone.inf", use_zone_file},
                          Use{"work/zone.inf", use_zone_table},
                          Use{"work/outil3.inf", use_tool_file}};

}  // namespace

void run_one(const test::Installation& home, std::string_view input) {
    const Use& use = uses[input.size() % uses.size()];
    set_zone_directory(".");
    home.write(use.file, input);
    use.run();
    home.remove(use.file);
    require(home.list("work").empty());  // no lock is left behind
}

}  // namespace mvx::fuzz
