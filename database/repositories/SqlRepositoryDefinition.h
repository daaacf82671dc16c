#pragma once

#include "database/repositories/IDataObjectDataMapper.h"
#include "database/repositories/IDataObjectFactory.h"
#include "database/repositories/IObjectComparer.h"
#include "database/repositories/IQueryBinder.h"

#include <memory>
#include <string>

namespace Orvenna {
namespace Database {

// Everything a snapshot-scoped repository knows about its table.
template <typename SqlData, typename Entity> struct SqlRepositoryDefinition
{
    std::string tableName;
    std::string selectStatement;
    std::string insertStatement;
    std::string updateStatement;
    std::unique_ptr<IDataObjectFactory<SqlData>> factory;
    std::unique_ptr<IDataObjectDataMapper<SqlData>> mapper;
    std::unique_ptr<IObjectComparer<SqlData, Entity>> comparer;
    // Shared with the INSERTs bound on the database thread.
    std::shared_ptr<const IQueryBinder<SqlData>> insertBinder;
    std::unique_ptr<IQueryBinder<SqlData>> updateBinder;
};

} // namespace Database
} // namespace Orvenna
