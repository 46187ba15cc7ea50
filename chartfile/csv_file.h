// CCsvFile: the chart file's writer and reader. Bound to the main window's rows for one read or
// one write; operations return 1 for success and 0 for failure. Paths are UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "engine/records.h"

namespace kazane {

class CCsvFile {
public:
    explicit CCsvFile(ChartRows* window) : window_(window) {}
    virtual ~CCsvFile() = default;

    // Line 1 the upper row and, unless upper-only mode is set, line 2 the lower row.
    int WriteChart(const std::string& path);
    // One line, the lower row.
    int WriteLowerRow(const std::string& path);
    // Line 1 into the upper row and (unless upper-only) line 2 into the lower row.
    int ReadChart(const std::string& path);
    // Line 1 into the lower row.
    int ReadLowerRow(const std::string& path);

private:
    ChartRows* window_;
};

}  // namespace kazane
