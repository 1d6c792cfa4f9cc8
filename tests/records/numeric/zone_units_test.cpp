#include <gmock/gmock.h>

#include "platform/environment.h"
#include "platform/file.h"
#include "records/numeric/zone_units.h"
#include "records/zone/zone.h"
#include "tests/records/hand_made.h"
#include "tests/support/expectations.h"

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

TEST(ZoneUnits, TakeTheScaleOneOnlyWhereTheZoneHasNone) {
    const test::Installation home;
    const auto scale_is_one = [] { return echzon() == 1 ? 0 : 2; };
    const auto expect_fatal = [](const test::Outcome& outcome) {
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.out, testing::HasSubstr("zone.inf"));
    };
    EXPECT_EQ(test::fail_each_write({[] {}, scale_is_one, "", expect_fatal}), 4);

    const test::HandMade made;
    const std::string sound =
        made.file({test::body("001C 002C 001R ", " EC" + made.number(0x40000000))});
    for (const std::size_t cut_at : {std::size_t{100}, sound.size() - 1}) {
        home.write("zone/zone.inf", sound.substr(0, cut_at));
        expect_fatal(test::run_in_child(scale_is_one));
    }
    home.remove("zone");
    EXPECT_EQ(test::run_in_child(scale_is_one).status, 0);
    home.make_directory("zone/zone.inf");
    expect_fatal(test::run_in_child(scale_is_one));
}

TEST(ZoneGap, IsRewrittenInPlace) {
    const test::Installation home;
    test::expect_in_child([] {
        EXPECT_EQ(lirgap(), 0);
        EXPECT_EQ(ecrgap(1), Status::ok);
        platform::set_write_fault([writes = 0]() mutable { return ++writes == 1; });
        EXPECT_EQ(ecrgap(0.5), Status::write_error);
        EXPECT_EQ(ecrgap(0.25), Status::ok);
        EXPECT_EQ(lirgap(), 0.25);
        const Found<std::string> gap = zone_get_by_id(from_start, 31, 100);
        EXPECT_EQ(gap.value, "     0.250                 gap" + std::string(30, ' '));
        EXPECT_EQ(znxtid(gap.record, 31).status, Status::no_record);
    });
}

}  // namespace
}  // namespace mvx::records
