/*
 * Collects the columns of one table as comma-separated text and joins them into its INSERT, UPDATE
 * and SELECT statements. Key columns enter only the INSERT, value columns both INSERT and UPDATE.
 * Each statement is assembled from the current lists when asked for, so the columns have to be
 * added first.
 */
#include "database/repositories/SqlRepositoryBuilder.h"

namespace Orvenna {
namespace Database {

namespace {

// The separator goes in front of an item unless the list is still empty, so there is no trailing
// comma to remove.
void appendListItem(std::string &list, const std::string &item)
{
    if (!list.empty())
        list += ", ";
    list += item;
}

} // namespace

SqlRepositoryBuilder::SqlRepositoryBuilder(std::string tableName) : m_tableName(std::move(tableName)) {}

// Both lists grow together, which pairs the nth column with the nth parameter in VALUES.
void SqlRepositoryBuilder::addInsertColumn(const std::string &column, const std::string &parameter)
{
    appendListItem(m_insertColumns, column);
    appendListItem(m_insertParameters, parameter);
}

// Left out of the UPDATE, so an existing row keeps its keys.
void SqlRepositoryBuilder::addKeyColumn(const SqlColumnNames &key)
{
    addInsertColumn(key.name, key.parameter);
}

void SqlRepositoryBuilder::addUpdateColumn(const std::string &column, const std::string &parameter)
{
    appendListItem(m_updateAssignments, column + " = " + parameter);
}

void SqlRepositoryBuilder::addPropertyColumns(const SqlColumnNames &property)
{
    addInsertColumn(property.name, property.parameter);
    addInsertColumn(property.savedName, property.savedParameter);
    addUpdateColumn(property.name, property.parameter);
    addUpdateColumn(property.savedName, property.savedParameter);
}

void SqlRepositoryBuilder::addValueColumn(const SqlColumnNames &value)
{
    addInsertColumn(value.name, value.parameter);
    addUpdateColumn(value.name, value.parameter);
}

void SqlRepositoryBuilder::setWhereColumn(const SqlColumnNames &id)
{
    m_whereClause = id.name + " = " + id.parameter;
}

std::string SqlRepositoryBuilder::insertStatement() const
{
    return "INSERT INTO " + m_tableName + " (" + m_insertColumns + ") VALUES (" + m_insertParameters + ")";
}

// Needs setWhereColumn and at least one update column beforehand; otherwise the SET or WHERE part
// is empty and the SQL invalid.
std::string SqlRepositoryBuilder::updateStatement() const
{
    return "UPDATE " + m_tableName + " SET " + m_updateAssignments + " WHERE " + m_whereClause;
}

std::string SqlRepositoryBuilder::selectStatement() const
{
    return "SELECT * FROM " + m_tableName;
}

} // namespace Database
} // namespace Orvenna
