/// Checks that some code ends with a fatal report.
#pragma once

#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/child.h"

namespace mvx::test {

inline void expect_fatal(const std::function<void()>& body, const std::string& message) {
    const Outcome outcome = run_in_child([&] {
        body();
        return 0;
    });
    EXPECT_EQ(outcome.status, 1) << message;
    EXPECT_THAT(outcome.out + outcome.err, testing::HasSubstr(message));
}

}  // namespace mvx::test
