#pragma once

namespace Orvenna {
namespace Database {

// One earlier column of an index; the chain runs from the last back to the first.
struct IndexColumn
{
    const char *name = nullptr;
    const IndexColumn *previous = nullptr;
};

} // namespace Database
} // namespace Orvenna
