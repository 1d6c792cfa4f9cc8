/// An empty work zone for each test.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "records/zone/directory.h"
#include "records/zone/journal_core.h"
#include "records/zone/zone.h"
#include "records/zone/zone_core.h"
#include "tests/records/hand_made.h"
#include "tests/support/scratch.h"

namespace mvx::test {

class ZoneTest : public testing::Test {
protected:
    using Names = std::vector<std::string>;

    ZoneTest() {
        home.make_directory("job/zone");
        records::set_zone_directory(home.path("job/zone"));
    }
    ~ZoneTest() override {
        for (records::Store* store : {&records::zone_store(), &records::tool_store()}) {
            static_cast<void>(store->leave_memory_mode());
            store->access().end_at_exit();
        }
        static_cast<void>(records::fb_close_all());
        records::reset_zone_directory();
    }

    [[nodiscard]] Names files() const { return home.list("job/zone"); }
    [[nodiscard]] std::string read(const std::string& name = "zone.inf") const {
        return home.read("job/zone/" + name);
    }
    void write(const std::string& bytes, const std::string& name = "zone.inf") const {
        home.write("job/zone/" + name, bytes);
    }

    /// The texts of the live SU records.
    static std::vector<std::string> jobs() {
        std::vector<std::string> texts;
        for (auto job = records::zone_get_su(0, 256); job.ok();
             job = records::zone_get_su(job.record, 256)) {
            texts.push_back(job.value);
        }
        return texts;
    }

    Installation home;
    const HandMade native;
};

}  // namespace mvx::test
