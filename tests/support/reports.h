/// Catches the reports of the core library.
#pragma once

#include <string>
#include <vector>

namespace mvx::test {

/// While one exists, reports are collected instead of printed, and a fatal report returns.
class CapturedReports {
public:
    CapturedReports();
    CapturedReports(const CapturedReports&) = delete;
    CapturedReports& operator=(const CapturedReports&) = delete;
    ~CapturedReports();

    std::vector<std::string> errors;
    std::vector<std::string> fatals;
    std::vector<std::string> traces;
};

}  // namespace mvx::test
