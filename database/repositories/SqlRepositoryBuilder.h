/*
 * Turns the call chain withKeys, withProperties, build into a complete SqlRepositoryDefinition.
 * Each step runs on an rvalue and moves what it has gathered into the next stage, so a stage is
 * spent once its step has run. The first two steps write the column texts while passing the
 * bindings on. The last one creates the factory, mapper, comparer and binders from the same keys
 * and mappings, which keeps the SQL text and the bound parameters in agreement.
 */
#pragma once

#include "database/repositories/ColumnBindings.h"
#include "database/repositories/DataObjectDataMapper.h"
#include "database/repositories/DataObjectFactory.h"
#include "database/repositories/ObjectComparer.h"
#include "database/repositories/QueryBinder.h"
#include "database/repositories/SqlRepositoryDefinition.h"

#include <memory>
#include <string>
#include <tuple>

namespace Orvenna {
namespace Database {

// Declared early because withKeys names it as its return type before the class is defined.
template <typename SqlData, typename Entity, typename Factory, typename... Keys> class SqlRepositoryKeyStage;

// First stage of a table's column mapping: the table name and the statement texts.
// Keys and value columns are given in the order the statements list them.
class SqlRepositoryBuilder
{
public:
    explicit SqlRepositoryBuilder(std::string tableName);

    // Inserts id, the keys in order, then snapshotId; the factory reads the constructor's
    // columns in the constructor's order.
    template <typename SqlData, typename Entity, typename... Arguments, typename... Keys>
    SqlRepositoryKeyStage<SqlData, Entity, DataObjectFactory<SqlData, Arguments...>, Keys...>
    withKeys(IdFunctionBinding<SqlData> id, FunctionBinding<SqlData, quint64> snapshotId,
             DataObjectFactory<SqlData, Arguments...> factory, Keys... keys) &&;

    // Public because SqlRepositoryKeyStage adds the value columns from outside this class.
    void addInsertColumn(const std::string &column, const std::string &parameter);
    void addKeyColumn(const SqlColumnNames &key);
    void addUpdateColumn(const std::string &column, const std::string &parameter);
    void addPropertyColumns(const SqlColumnNames &property);
    void addValueColumn(const SqlColumnNames &value);
    void setWhereColumn(const SqlColumnNames &id);

    const std::string &tableName() const { return m_tableName; }
    std::string insertStatement() const;
    std::string updateStatement() const;
    std::string selectStatement() const;

private:
    std::string m_tableName;
    std::string m_insertColumns;
    std::string m_insertParameters;
    std::string m_updateAssignments;
    std::string m_whereClause;
};

// The column name is fixed here, so a table mapped with this binding needs a column called
// snapshotId.
template <typename SqlData> FunctionBinding<SqlData, quint64> snapshotIdBinding()
{
    return FunctionBinding<SqlData, quint64>("snapshotId", &SqlData::snapshotId);
}

// The caller spells out only SqlData; Arguments is deduced. A quint16 argument followed by a
// ChannelType argument gives DataObjectFactory<SqlData, quint16, ChannelType>.
template <typename SqlData, typename... Arguments>
DataObjectFactory<SqlData, Arguments...> constructedFrom(ConstructorArgument<Arguments>... arguments)
{
    return DataObjectFactory<SqlData, Arguments...>(std::move(arguments)...);
}

// Last stage: every piece is known; build moves them into the definition.
template <typename SqlData, typename Entity, typename Factory, typename KeyTuple, typename... Mappings>
struct SqlRepositoryPropertyStage;

// A primary class template can have only one parameter pack, at its end. The keys therefore arrive
// wrapped in a std::tuple, and this specialization unwraps them to have Keys and Mappings side by
// side.
template <typename SqlData, typename Entity, typename Factory, typename... Keys, typename... Mappings>
struct SqlRepositoryPropertyStage<SqlData, Entity, Factory, std::tuple<Keys...>, Mappings...>
{
    // The factory is moved out, so build is meant to run once. The keys and mappings are passed on
    // as lvalues because several steps below read them.
    SqlRepositoryDefinition<SqlData, Entity> build() &&
    {
        SqlRepositoryDefinition<SqlData, Entity> definition;
        definition.tableName = texts.tableName();
        definition.updateStatement = texts.updateStatement();
        definition.insertStatement = texts.insertStatement();
        definition.selectStatement = texts.selectStatement();
        definition.factory = std::make_unique<Factory>(std::move(factory));
        definition.mapper = std::make_unique<DataObjectDataMapper<SqlData, Mappings...>>(mappings);
        definition.comparer = std::make_unique<ObjectComparer<SqlData, Entity, Keys...>>(keys);
        // std::apply opens one tuple at a time, hence the nesting: the outer call yields the keys,
        // the inner one the mappings. The binder lists id, snapshotId, keys, while the INSERT text
        // lists id, keys, snapshotId, so parameters have to be matched by name and not by
        // position.
        definition.insertBinder = std::apply(
            [&](const Keys &...each) {
                return std::apply(
                    [&](const Mappings &...mapping) {
                        return std::make_unique<QueryBinder<SqlData, IdFunctionBinding<SqlData>,
                                                            FunctionBinding<SqlData, quint64>, Keys...,
                                                            typename Mappings::Binding...>>(
                            std::make_tuple(id, snapshotId, each..., mapping.binding()...));
                    },
                    mappings);
            },
            keys);
        // Keys and snapshotId are absent because the UPDATE text has no parameters for them; id
        // serves the WHERE clause.
        definition.updateBinder = std::apply(
            [&](const Mappings &...mapping) {
                return std::make_unique<
                    QueryBinder<SqlData, IdFunctionBinding<SqlData>, typename Mappings::Binding...>>(
                    std::make_tuple(id, mapping.binding()...));
            },
            mappings);
        return definition;
    }

    // withProperties fills these members by position from a braced list, so their order must match
    // that list.
    SqlRepositoryBuilder texts;
    Factory factory;
    IdFunctionBinding<SqlData> id;
    FunctionBinding<SqlData, quint64> snapshotId;
    std::tuple<Keys...> keys;
    std::tuple<Mappings...> mappings;
};

// Second stage: the keys are known; the value columns come next.
template <typename SqlData, typename Entity, typename Factory, typename... Keys> class SqlRepositoryKeyStage
{
public:
    SqlRepositoryKeyStage(SqlRepositoryBuilder texts, Factory factory, IdFunctionBinding<SqlData> id,
                          FunctionBinding<SqlData, quint64> snapshotId, std::tuple<Keys...> keys)
        : m_texts(std::move(texts)), m_factory(std::move(factory)), m_id(std::move(id)),
          m_snapshotId(std::move(snapshotId)), m_keys(std::move(keys))
    {}

    // The columns are added before m_texts is moved away; the other way round they would be lost.
    // The comma fold runs left to right, so the texts list the columns in argument order.
    template <typename... Mappings>
    SqlRepositoryPropertyStage<SqlData, Entity, Factory, std::tuple<Keys...>, Mappings...>
    withProperties(Mappings... mappings) &&
    {
        (addColumns(mappings), ...);
        return {std::move(m_texts),      std::move(m_factory), std::move(m_id),
                std::move(m_snapshotId), std::move(m_keys),    std::make_tuple(std::move(mappings)...)};
    }

private:
    template <typename Mapping> void addColumns(const Mapping &mapping)
    {
        // Chosen at compile time for each mapping. With a saved twin, two columns go into the
        // INSERT and two assignments into the UPDATE; without one, a single entry goes into each.
        if constexpr (Mapping::hasSavedTwin)
            m_texts.addPropertyColumns(mapping.names);
        else
            m_texts.addValueColumn(mapping.names);
    }

    SqlRepositoryBuilder m_texts;
    Factory m_factory;
    IdFunctionBinding<SqlData> m_id;
    FunctionBinding<SqlData, quint64> m_snapshotId;
    std::tuple<Keys...> m_keys;
};

// Defined after SqlRepositoryKeyStage because it creates one, which needs the complete class; that
// class in turn holds a complete SqlRepositoryBuilder.
template <typename SqlData, typename Entity, typename... Arguments, typename... Keys>
SqlRepositoryKeyStage<SqlData, Entity, DataObjectFactory<SqlData, Arguments...>, Keys...>
SqlRepositoryBuilder::withKeys(IdFunctionBinding<SqlData> id, FunctionBinding<SqlData, quint64> snapshotId,
                               DataObjectFactory<SqlData, Arguments...> factory, Keys... keys) &&
{
    // Fixes the column order: with the keys type and channelNumber, the INSERT lists the id
    // column, type, channelNumber, snapshotId. The builder itself is moved out only after these
    // calls.
    addInsertColumn(id.names.name, id.names.parameter);
    setWhereColumn(id.names);
    (addKeyColumn(keys.names), ...);
    addInsertColumn(snapshotId.names.name, snapshotId.names.parameter);
    return SqlRepositoryKeyStage<SqlData, Entity, DataObjectFactory<SqlData, Arguments...>, Keys...>(
        std::move(*this), std::move(factory), std::move(id), std::move(snapshotId), std::make_tuple(keys...));
}

} // namespace Database
} // namespace Orvenna
