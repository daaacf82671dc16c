/*
 * Holds an index's parts as borrowed pointers, which must stay valid until toSql() has run.
 */
#pragma once

#include "database/schema/IndexColumn.h"

#include <string>

namespace Orvenna {
namespace Database {

struct CreateIndexStatement
{
    // IndexDefinition fills these by position.
    const char *index = nullptr;
    const char *table = nullptr;
    bool unique = false;
    const char *lastColumn = nullptr;
    const IndexColumn *previousColumns = nullptr;

    std::string toSql() const;
};

} // namespace Database
} // namespace Orvenna
