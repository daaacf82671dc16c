#pragma once

#include <string>

namespace Orvenna {
namespace Database {

// The names one column C appears under: C, C_saved, :C and :C_saved.
struct SqlColumnNames
{
    explicit SqlColumnNames(const std::string &column)
        : name(column), savedName(column + "_saved"), parameter(":" + column),
          savedParameter(":" + column + "_saved")
    {}

    std::string name;
    std::string savedName;
    std::string parameter;
    std::string savedParameter;
};

} // namespace Database
} // namespace Orvenna
