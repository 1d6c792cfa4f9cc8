/*
 * Tests the table of frames, which converts points, vectors and boxes between a numbered slot and
 * the frame in calcul_slot. ptrdir applies the slot's own matrix and then the inverse of calcul's;
 * ptrinv goes the other way. The table belongs to the process, so nearly all tests work in a child
 * and start with fresh slots. The files hold a title, a matrix and its inverse, one row on each
 * line.
 */
#include <vector>

#include <gmock/gmock.h>

#include "platform/environment.h"
#include "records/frames/frame_entries.h"
#include "records/frames/transforms.h"
#include "tests/support/expectations.h"
#include "tests/support/reports.h"

namespace mvx::records {
namespace {

using test::expect_in_child;
using testing::ElementsAre;

constexpr core::Status ok = core::Status::ok;
constexpr core::Status failed = core::Status::failed;

// The full form has four rows of four for each matrix, with the translation at the end of a row:
// x' = x + 10, and x' = x - 10 for the inverse.
constexpr std::string_view shift_by_ten =
    "title\n1 0 0 10\n0 1 0 0\n0 0 1 0\n0 0 0 1\n1 0 0 -10\n0 1 0 0\n0 0 1 0\n0 0 0 1\n";
/// x' = z, y' = y, z' = -x.
constexpr std::string_view short_turn =
    "title\r\n0 0 1\r\n0 1 0\r\n-1 0 0\r\n0 0 -1\r\n0 1 0\r\n1 0 0\r\n";

class Frames : public testing::Test {
protected:
    Frames() {
        home.write("work/shift", shift_by_ten);
        home.write("work/turn", short_turn);
    }

    static std::optional<core::Status> define(int slot, std::string_view name) {
        return repchg(slot, name);
    }

    test::Installation home;
};

TEST_F(Frames, ConvertBetweenASlotAndCalcul) {
    expect_in_child([&] {
        Matrix matrix{};
        // Nothing is defined yet, so the call fails and sets the matrix to the identity.
        EXPECT_EQ(repmat(machine_slot, matrix), failed);
        EXPECT_EQ(matrix, matrix_identity());

        EXPECT_EQ(define(calcul_slot, "shift  "), ok);
        EXPECT_EQ(frame_slot(machine_slot)->name, home.normalised("zone/transfo.dat"));
        // The zone has no transfo.dat here, so the machine frame counts as the identity and only
        // the inverse of "shift" acts: 0 - 10 = -10.
        EXPECT_EQ(ptrdir({0, 0, 0}, machine_slot), (Vec3{-10, 0, 0}));
        EXPECT_EQ(ptrinv({-10, 0, 0}, machine_slot), (Vec3{0, 0, 0}));
        Vec3 vector{};
        EXPECT_EQ(repvcd(machine_slot, {1, 2, 3}, vector), ok);
        EXPECT_EQ(vector, (Vec3{1, 2, 3}));

        int slot = any_free_slot;
        EXPECT_EQ(repdfs(slot, 2, "turn"), ok);
        // The scale 2 divides first: (2, 4, 6) becomes (1, 2, 3), the turn makes it (3, 2, -1),
        // and the inverse of "shift" takes 10 from x, which gives -7.
        EXPECT_EQ(ptrdir({2, 4, 6}, slot), (Vec3{-7, 2, -1}));
        EXPECT_EQ(ptrinv({-7, 2, -1}, slot), (Vec3{2, 4, 6}));
    });
}

TEST_F(Frames, TakeTheMachineFrameFromTheZoneAndNeverGuessIt) {
    home.write("zone/transfo.dat", shift_by_ten);
    expect_in_child([] {
        EXPECT_EQ(define(calcul_slot, "CAO"), ok);
        EXPECT_EQ(ptrdir({1, 2, 3}, machine_slot), (Vec3{11, 2, 3}));
    });
    home.write("zone/transfo.dat", "damaged");
    expect_in_child([] {
        // Defining calcul still succeeds with a damaged machine file. The failure comes when the
        // machine frame is used, as it must not pass for the identity.
        EXPECT_EQ(define(calcul_slot, "CAO"), ok);
        Vec3 point{};
        EXPECT_EQ(repptd(machine_slot, {1, 2, 3}, point), failed);
    });
}

TEST_F(Frames, FindTheMachineFrameInADeepZone) {
    const std::string zone(150, 'z');
    home.write(zone + "/transfo.dat", shift_by_ten);
    platform::set_environment("MVXZONE", home.path(zone));
    expect_in_child([] {
        EXPECT_EQ(define(calcul_slot, "CAD"), ok);
        EXPECT_EQ(ptrdir({1, 2, 3}, machine_slot), (Vec3{11, 2, 3}));
    });
}

TEST_F(Frames, FollowARedefinitionAwayFromTheIdentity) {
    expect_in_child([] {
        EXPECT_EQ(define(calcul_slot, "CAD"), ok);
        EXPECT_TRUE(frame_slot(machine_slot)->composed_is_identity);
        EXPECT_EQ(define(calcul_slot, "shift"), ok);
        EXPECT_FALSE(frame_slot(calcul_slot)->is_identity);
        // The machine slot was composed with the old calcul frame, so this fails if that result is
        // kept after the redefinition.
        EXPECT_EQ(ptrdir({0, 0, 0}, machine_slot), (Vec3{-10, 0, 0}));
    });
}

TEST_F(Frames, HandOutFreeSlotsAndKeepCad) {
    expect_in_child([] {
        EXPECT_EQ(define(cad_slot, "shift"), std::nullopt);
        EXPECT_EQ(define(last_slot + 1, "shift"), failed);
        // A failed definition takes no slot, since the loop below still starts at first_free_slot.
        EXPECT_EQ(define(any_free_slot, "missing"), core::Status::not_found);
        for (int expected = first_free_slot; expected <= last_slot; ++expected) {
            int slot = any_free_slot;
            EXPECT_EQ(repdef(slot, "shift"), ok);
            EXPECT_EQ(slot, expected);
        }
        EXPECT_EQ(define(any_free_slot, "shift"), failed);
    });
}

TEST_F(Frames, RefuseAFileThatIsCutOff) {
    expect_in_child([&] {
        // Stops short of the size without the final newline, because a text that lacks only that
        // newline is complete.
        for (std::size_t size = 0; size < shift_by_ten.size() - 1; ++size) {
            const test::CapturedReports reports;
            home.write("work/cut", shift_by_ten.substr(0, size));
            // Fills the slot anew in each round, so that the check below shows a failed definition
            // dropping the frame held before.
            EXPECT_EQ(frame_define(calcul_slot, "shift"), ok);
            EXPECT_EQ(frame_define(calcul_slot, "cut"), failed) << size;
            EXPECT_FALSE(frame_slot(calcul_slot)->loaded);
            EXPECT_EQ(frame_define(calcul_slot, "missing"), failed);
            EXPECT_EQ(frame_define(calcul_slot, "."), failed);
            // The missing file fails without a report, so only the cut file and the directory
            // appear.
            EXPECT_THAT(reports.errors, ElementsAre("read error cut", "cannot open ."));
        }
    });
}

TEST_F(Frames, RefuseAFileWhoseTranslationIsNoNumber) {
    expect_in_child([&] {
        for (const char* translation : {"nan", "1e99", "********", ""}) {
            const test::CapturedReports reports;
            home.write("work/bad",
                       std::string(shift_by_ten).replace(shift_by_ten.find("10"), 2, translation));
            EXPECT_EQ(frame_define(calcul_slot, "bad"), failed) << translation;
            EXPECT_THAT(reports.errors, ElementsAre("read error bad"));
        }
    });
}

TEST_F(Frames, TransformArraysOfAnyLengthAroundPenUpMarkers) {
    expect_in_child([] {
        EXPECT_EQ(define(calcul_slot, "shift"), ok);
        std::vector<Vec3> points(70000, Vec3{1, 2, 3});
        // In an array, an x of 90000 marks a point that is left as it is. A single point with that
        // x is still moved, and only a larger one stays.
        points[1] = {90000, 0, 0};
        // Input and output are the same array, so the conversion has to work in place.
        EXPECT_EQ(repnpd(machine_slot, points, points), ok);
        EXPECT_EQ(points[1], (Vec3{90000, 0, 0}));
        EXPECT_EQ(points.back(), (Vec3{-9, 2, 3}));
        EXPECT_EQ(ptrdir({90000, 0, 0}, machine_slot), (Vec3{89990, 0, 0}));
        EXPECT_EQ(ptrdir({90001, 0, 0}, machine_slot), (Vec3{90001, 0, 0}));
    });
}

TEST_F(Frames, EncloseABoxOfATiltedFrame) {
    home.write("work/lean", "title\n1 0 1\n0 1 0\n0 0 1\n1 0 -1\n0 1 0\n0 0 1\n");
    expect_in_child([] {
        EXPECT_EQ(define(calcul_slot, "CAD"), ok);
        EXPECT_EQ(define(first_free_slot, "lean"), ok);
        // Here x' = x + z, so the corner with x = 1 and z = 3 reaches 4 and the box has to grow to
        // hold it.
        EXPECT_EQ(boxrep({0, 1, 0, 2, 0, 3}, first_free_slot), (Box{0, 4, 0, 2, 0, 3}));
    });
}

TEST_F(Frames, ApplyTheZonesPairOnlyWhileItIsOn) {
    home.write("zone/transfrm.dat", "1\n1 2 3\n4 5 6\n7 8 9\n2 0 0\n0 2 0\n0 0 2\n");
    lirtrf();
    // Unlike in the frame files, a line here is the image of one axis: x is 1 * 1 + 10 * 4 + 100 *
    // 7 = 741.
    EXPECT_EQ(apptr1({1, 10, 100}), (Vec3{741, 852, 963}));
    EXPECT_EQ(apptr2({1, 10, 100}), (Vec3{2, 20, 200}));
    home.remove("zone/transfrm.dat");
    // The pair is held in memory, so it takes a second lirtrf to notice that the file is gone and
    // to switch it off. This test runs in the test process itself, which is left without the pair.
    lirtrf();
    EXPECT_EQ(apptr1({1, 10, 100}), (Vec3{1, 10, 100}));
}

}  // namespace
}  // namespace mvx::records
