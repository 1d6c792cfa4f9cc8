#include <gtest/gtest.h>

#include "platform/environment.h"
#include "records/numeric/zone_units.h"
#include "records/zone/zone.h"
#include "tests/records/in_child.h"

namespace mvx::records {
namespace {

TEST(ZoneUnits, ComeFromTheSiteAndTheZoneOnce) {
    struct Case {
        std::string_view setting;
        std::optional<float> scale;
        float factor;
    };
    for (const Case& c :
         {Case{"inch", {}, 0.03937008F}, Case{"INCH", -3.0F, 1}, Case{"inches", 2.0F, 0.5}}) {
        const test::Installation home;
        test::expect_in_child([&] {
            platform::set_environment("MVXUNITS", c.setting);
            ASSERT_TRUE(!c.scale || zputec(append_record, *c.scale).ok());
            EXPECT_EQ(facech(), c.factor) << c.setting;
            platform::set_environment("MVXUNITS", "mm");
            EXPECT_EQ(facech(), c.factor) << c.setting;
        });
    }
}

TEST(ZoneGap, IsRewrittenInPlace) {
    const test::Installation home;
    test::expect_in_child([] {
        EXPECT_EQ(lirgap(), 0);
        EXPECT_EQ(ecrgap(1), Status::ok);
        EXPECT_EQ(ecrgap(0.25), Status::ok);
        EXPECT_EQ(lirgap(), 0.25);
        const Found<std::string> gap = zone_get_by_id(from_start, 31, 100);
        EXPECT_EQ(gap.value, "     0.250                 gap" + std::string(30, ' '));
        EXPECT_EQ(znxtid(gap.record, 31).status, Status::no_record);
    });
}

}  // namespace
}  // namespace mvx::records
