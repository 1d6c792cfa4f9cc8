#include <filesystem>

#include <gmock/gmock.h>

#include "records/numeric/sequential.h"
#include "tests/support/child.h"

namespace mvx::records {
namespace {

using platform::IoStatus;
using testing::HasSubstr;

constexpr platform::Unit unit = 3;

class Sequential : public testing::Test {
protected:
    void TearDown() override { platform::close_all_units(); }

    std::string after_writing(FileMode mode) {
        EXPECT_EQ(opensq(unit, "$TMP/file", mode), OpenError::none);
        EXPECT_EQ(unilib(), unit + 1);
        EXPECT_EQ(platform::write_line(unit, "new"), IoStatus::ok);
        EXPECT_EQ(platform::close_unit(unit), IoStatus::ok);
        return home.read("job/file");
    }

    test::Installation home;
};

TEST_F(Sequential, ReplacesOrAppends) {
    EXPECT_EQ(after_writing(FileMode::append), "new\r\n");
    EXPECT_EQ(after_writing(FileMode::append), "new\r\nnew\r\n");
    EXPECT_EQ(after_writing(FileMode::replace), "new\r\n");
    home.write("job/file", "no line end");
    EXPECT_EQ(after_writing(FileMode::append), "no line end\r\nnew\r\n");
}

TEST_F(Sequential, ReplacesNoDevice) {
    std::filesystem::create_symlink("/dev/null", home.path("job/file"));
    after_writing(FileMode::replace);
    EXPECT_TRUE(std::filesystem::is_character_file(home.path("job/file")));
}

TEST_F(Sequential, GivesTheCodeOfAFailureAndLeavesTheUnitClosed) {
    EXPECT_FALSE(exific("missing"));
    EXPECT_EQ(opensq(unit, "missing", FileMode::read), OpenError::missing);
    EXPECT_EQ(opensq(unit, " ", FileMode::read), OpenError::missing);
    EXPECT_EQ(opensq(unit, " ", FileMode::replace), OpenError::open_failed);
    EXPECT_EQ(opensq(unit, "$TMP", FileMode::replace), OpenError::open_failed);
    EXPECT_EQ(opensq(unit, std::string(201, 'x'), FileMode::replace), OpenError::open_failed);
    EXPECT_FALSE(platform::is_open(unit));
    EXPECT_THAT(home.list("work"), testing::IsEmpty());
}

TEST_F(Sequential, StopsForANegativeOrUnknownMode) {
    const auto report_of = [](FileMode mode) {
        const test::Outcome outcome =
            test::run_in_child([&] { return static_cast<int>(opensq(unit, "50%", mode)); });
        EXPECT_EQ(outcome.status, 1);
        return outcome.out;
    };
    EXPECT_THAT(report_of(FileMode::read_or_stop),
                HasSubstr("Fatal error in opensq : \nFichier 50% iomode= 1, err= 3\n"));
    EXPECT_THAT(report_of(FileMode{-4}), HasSubstr("Fatal error in opensq(50%) : \nmode=4\n"));
}

TEST_F(Sequential, OpensSegmentedFilesThatAreFoundOrNew) {
    EXPECT_EQ(ouvbin(unit, "$TMP/path", FileMode::read), core::Status::not_found);
    EXPECT_FALSE(platform::is_open(unit));
    home.write("job/path", "K\1x\1\202");
    EXPECT_EQ(ouvbin(unit, "$TMP/path", FileMode::read), core::Status::ok);
    EXPECT_EQ(platform::read_record(unit).bytes, "x");
    EXPECT_EQ(ouvbin(unit, "$TMP/path", FileMode::replace), core::Status::ok);
    EXPECT_EQ(home.read("job/path"), "");

    const test::Outcome outcome =
        test::run_in_child([] { return code(ouvbin(unit, "missing/path", FileMode::replace)); });
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.err, HasSubstr("missing\\path"));
}

}  // namespace
}  // namespace mvx::records
