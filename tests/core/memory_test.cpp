/*
 * Exercises the allocator with its two kinds of block, permanent and temporary, and the reports
 * and the growing storage that go with it. Permanent bytes are counted and held against a budget,
 * temporary ones are not. Counter and budget belong to the process, so the fixture notes the one
 * at the start and resets the other at the end. Captured reports let a test go on after a fatal
 * misuse and compare the messages in order.
 */
#include <cstring>

#include <gmock/gmock.h>

#include "core/dynamic.h"
#include "core/malloc.h"
#include "core/mvxerr.h"
#include "tests/support/child.h"
#include "tests/support/reports.h"

namespace mvx::core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

TEST(Reports, FollowTheQuietAndVerboseSwitches) {
    const struct {
        bool quiet, verbose;
        const char *out, *err;
    } cases[] = {{false, false, "", "error\nfatal\n"},
                 {true, false, "", "fatal\n"},
                 {true, true, "trace\nerror\nfatal\n", ""}};
    for (const auto& c : cases) {
        // A child process takes the steps, so the switches do not stay set here and its two output
        // streams can be compared separately.
        const test::Outcome outcome = test::run_steps([&] {
            set_quiet(c.quiet);
            set_verbose(c.verbose);
            trace_hook("trace");
            error_hook("error");
            fatal_hook("fatal");
        });
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(outcome.err, c.err);
        EXPECT_EQ(outcome.status, 255);
    }
}

class Memory : public testing::Test {
protected:
    ~Memory() override { set_memory_budget(1 << 20); }

    test::CapturedReports reports;
    // Permanent blocks from elsewhere may already be counted, so the tests compare with this value
    // instead of zero.
    const std::size_t permanent_before = permanent_memory();
};

TEST_F(Memory, BlocksAreAlignedCountedAndKeepTheirBytes) {
    void* permanent = Wmallocp(6);
    void* const temporary = Wrealloc(nullptr, 100);
    std::memcpy(permanent, "bytes", 6);
    permanent = Wreallocp(permanent, 5000);

    EXPECT_STREQ(static_cast<char*>(permanent), "bytes");
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(permanent) % alignof(std::max_align_t), 0U);
    EXPECT_EQ(static_cast<BlockHeader*>(permanent)[-1].size, 5000);
    // The 6 bytes give way to 5000 in the count, and the temporary 100 are left out of it.
    EXPECT_EQ(permanent_memory(), permanent_before + 5000);
    EXPECT_EQ(Wfree(permanent), Status::ok);
    EXPECT_EQ(Wfree(temporary), Status::ok);
    EXPECT_EQ(permanent_memory(), permanent_before);
}

TEST_F(Memory, TheBudgetSilentlyRefusesOnlyLargePermanentGrowth) {
    void* block = Wmallocp(4000);
    // With the budget exceeded, 1024 permanent bytes still pass and 1025 do not; growing from 4000
    // to 4001 is refused, but shrinking to 3000 is allowed.
    set_memory_budget(1);

    EXPECT_EQ(Wmallocp(1025), nullptr);
    EXPECT_EQ(Wreallocp(block, 4001), nullptr);
    block = Wreallocp(block, 3000);
    EXPECT_LT(remaining_budget(), 0);
    for (void* granted : {block, Wmallocp(1024), Wmalloc(5000)}) {
        EXPECT_EQ(Wfree(granted), Status::ok);
    }
    EXPECT_THAT(reports.errors, IsEmpty());
}

TEST_F(Memory, ARefusalOfTheHeapIsReportedAndLeavesTheBlockValid) {
    void* const block = Wmalloc(8);
    EXPECT_EQ(Wmalloc(3'000'000'000), nullptr);
    EXPECT_EQ(Wrealloc(block, 3'000'000'000), nullptr);
    // The refused call has neither freed nor moved the block, so it still belongs to the caller.
    EXPECT_EQ(Wfree(block), Status::ok);
    EXPECT_THAT(reports.errors,
                ElementsAre("Wmalloc(3000000000) : No more memory !",
                            "Wrealloc: unable to increase size from 8 to 3000000000."));
}

TEST_F(Memory, MisuseIsFatalWithoutTouchingForeignMemory) {
    void* const permanent = Wmallocp(8);
    auto* const temporary = static_cast<char*>(Wmalloc(8));
    void* const freed = Wmalloc(8);
    char foreign = 0;
    EXPECT_EQ(Wfree(freed), Status::ok);

    EXPECT_EQ(Wfree(freed), Status::failed);
    EXPECT_EQ(Wfree(&foreign), Status::failed);
    EXPECT_EQ(Wrealloc(permanent, 9), nullptr);
    EXPECT_EQ(Wrealloc(freed, 9), nullptr);
    EXPECT_EQ(Wreallocp(temporary, 9), nullptr);
    temporary[-5] ^= 1;
    EXPECT_EQ(Wrealloc(temporary, 9), nullptr);
    // Undoes the flipped bit in front of the block, so that the final Wfree accepts it.
    temporary[-5] ^= 1;

    EXPECT_THAT(reports.fatals,
                ElementsAre("Trying to free previously freed memory",
                            "Trying to free not allocated or corrupted memory",
                            "Trying to realloc (tmp) permanently allocated memory",
                            "Trying to realloc previously freed memory",
                            StartsWith("Trying to reallocp temporary allocated memory#"),
                            "Trying to realloc (tmp) not allocated or corrupted memory"));
    EXPECT_EQ(Wfree(permanent), Status::ok);
    EXPECT_EQ(Wfree(temporary), Status::ok);
}

TEST_F(Memory, TheProbeStopsBelowTwoGibibytesAndSetsAnOpenBudget) {
    const std::size_t free_bytes = probe_free_memory();
    EXPECT_GT(free_bytes, std::size_t{1} << 30);
    EXPECT_LT(free_bytes, std::size_t{1} << 31);
    set_memory_budget(0);
    // A budget of 0 asks for 70 percent of the free bytes found by the probe; the tolerance of 1
    // covers rounding.
    EXPECT_NEAR(static_cast<double>(get_memory_budget()), 0.7 * static_cast<double>(free_bytes), 1);
}

TEST_F(Memory, DynamicStorageGrowsInStepsAndSurvivesARefusal) {
    const DynamicStoragePtr storage = dynamic_create(16);
    EXPECT_EQ(dynamic_reserve(*storage, 37), 0);
    EXPECT_EQ(storage->capacity, 48);
    // The 37 bytes are rounded up to offset 40, and the text with its final zero takes 5 more,
    // which still fits the 48 reserved in steps of 16.
    EXPECT_EQ(dynamic_add_string(*storage, "text"), 40);
    EXPECT_EQ(dynamic_address(*storage, no_offset), nullptr);
    EXPECT_EQ(dynamic_address(*storage, 48), nullptr);

    set_memory_budget(1);
    EXPECT_EQ(dynamic_reserve(*storage, 2000), no_offset);
    // The refused request had already grown the storage to 1024 in small steps; shrinking takes it
    // back to 48, the 45 used bytes rounded up.
    dynamic_shrink(*storage);
    EXPECT_EQ(storage->capacity, 48);
    EXPECT_STREQ(dynamic_address(*storage, 40), "text");
    EXPECT_THAT(
        reports.errors,
        ElementsAre("Dynamic storage: trying to access unallocated memory\n",
                    "Dynamic storage: no more memory, could not expand from 1024 to 1040 bytes\n"));
}

}  // namespace
}  // namespace mvx::core
