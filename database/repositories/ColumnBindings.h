#pragma once

#include "database/repositories/MappedSqlProperty.h"
#include "database/repositories/MappedSqlValue.h"
#include "database/repositories/SqlColumnNames.h"
#include "database/repositories/SqlValue.h"
#include "database/repositories/records/ISqlDataItem.h"

#include <cstddef>
#include <string>

namespace Orvenna {
namespace Database {

// Column "id": the INSERT value and the UPDATE's WHERE clause.
template <typename SqlData> struct IdFunctionBinding
{
    static constexpr std::size_t parameterCount = 1;

    void bind(SqLiteBindings &bindings, const SqlData &record) const
    {
        SqlValue<quint64>::bind(bindings, names.parameter, record.id());
    }
    void addNames(SqLiteBindings::Names &list) const { list.push_back(names.parameter); }

    SqlColumnNames names{"id"};
};

// A column read from the record alone: "snapshotId", or a key that only the filter of a
// shared table decides. Inserted, never compared with an entity.
template <typename SqlData, typename T> struct FunctionBinding
{
    using Accessor = T (SqlData::*)() const;
    static constexpr std::size_t parameterCount = 1;
    static constexpr bool identifiesEntity = false;

    FunctionBinding(const std::string &column, Accessor accessor) : names(column), record(accessor) {}

    void bind(SqLiteBindings &bindings, const SqlData &data) const
    {
        SqlValue<T>::bind(bindings, names.parameter, (data.*record)());
    }
    void addNames(SqLiteBindings::Names &list) const { list.push_back(names.parameter); }

    SqlColumnNames names;
    Accessor record;
};

// A key column that identifies the entity: read from the record and from the entity.
// The entity's accessor may answer a wider type; it is narrowed to the column's type.
template <typename SqlData, typename Entity, typename T, typename EntityT = T> struct KeyFunctionBinding
{
    using RecordAccessor = T (SqlData::*)() const;
    using EntityAccessor = EntityT (Entity::*)() const;
    static constexpr std::size_t parameterCount = 1;
    static constexpr bool identifiesEntity = true;

    KeyFunctionBinding(const std::string &column, RecordAccessor recordAccessor,
                       EntityAccessor entityAccessor)
        : names(column), record(recordAccessor), entity(entityAccessor)
    {}

    T recordValue(const SqlData &data) const { return (data.*record)(); }
    T entityValue(const Entity &live) const { return static_cast<T>((live.*entity)()); }

    void bind(SqLiteBindings &bindings, const SqlData &data) const
    {
        SqlValue<T>::bind(bindings, names.parameter, recordValue(data));
    }
    void addNames(SqLiteBindings::Names &list) const { list.push_back(names.parameter); }

    SqlColumnNames names;
    RecordAccessor record;
    EntityAccessor entity;
};

template <typename SqlData, typename T>
FunctionBinding<SqlData, T> recordKey(const std::string &column, T (SqlData::*accessor)() const)
{
    return FunctionBinding<SqlData, T>(column, accessor);
}

template <typename SqlData, typename Entity, typename T, typename EntityT>
KeyFunctionBinding<SqlData, Entity, T, EntityT> key(const std::string &column, T (SqlData::*record)() const,
                                                    EntityT (Entity::*entity)() const)
{
    return KeyFunctionBinding<SqlData, Entity, T, EntityT>(column, record, entity);
}

// One column the record factory reads and passes to the record's constructor.
template <typename T> struct ConstructorArgument
{
    explicit ConstructorArgument(std::string column) : name(std::move(column)) {}

    T read(const SqLiteRow &row) const { return SqlValue<T>::read(row, name); }

    std::string name;
};

// Binds a value column C and its twin C_saved from a MappedSqlProperty member.
template <typename SqlData, typename T> struct PropertyBinding
{
    using Member = MappedSqlProperty<T> SqlData::*;
    static constexpr std::size_t parameterCount = 2;

    void bind(SqLiteBindings &bindings, const SqlData &data) const
    {
        const MappedSqlProperty<T> &property = data.*member;
        SqlValue<T>::bind(bindings, names.parameter, property.value());
        SqlValue<T>::bind(bindings, names.savedParameter, property.savedValue());
    }
    void addNames(SqLiteBindings::Names &list) const
    {
        list.push_back(names.parameter);
        list.push_back(names.savedParameter);
    }

    SqlColumnNames names;
    Member member;
};

// Reads a value column C and its twin C_saved into a MappedSqlProperty member.
template <typename SqlData, typename T> struct PropertyMapping
{
    using Member = MappedSqlProperty<T> SqlData::*;
    using Binding = PropertyBinding<SqlData, T>;
    static constexpr bool hasSavedTwin = true;

    PropertyMapping(const std::string &column, Member propertyMember) : names(column), member(propertyMember)
    {}

    void map(const SqLiteRow &row, SqlData &data) const
    {
        (data.*member).load(SqlValue<T>::read(row, names.name), SqlValue<T>::read(row, names.savedName));
    }

    Binding binding() const { return Binding{names, member}; }

    SqlColumnNames names;
    Member member;
};

// Binds a value column without saved twin from a MappedSqlValue member.
template <typename SqlData, typename T> struct ValueBinding
{
    using Member = MappedSqlValue<T> SqlData::*;
    static constexpr std::size_t parameterCount = 1;

    void bind(SqLiteBindings &bindings, const SqlData &data) const
    {
        SqlValue<T>::bind(bindings, names.parameter, (data.*member).value());
    }
    void addNames(SqLiteBindings::Names &list) const { list.push_back(names.parameter); }

    SqlColumnNames names;
    Member member;
};

// Reads a value column without saved twin into a MappedSqlValue member.
template <typename SqlData, typename T> struct ValueMapping
{
    using Member = MappedSqlValue<T> SqlData::*;
    using Binding = ValueBinding<SqlData, T>;
    static constexpr bool hasSavedTwin = false;

    ValueMapping(const std::string &column, Member valueMember) : names(column), member(valueMember) {}

    void map(const SqLiteRow &row, SqlData &data) const
    {
        (data.*member).load(SqlValue<T>::read(row, names.name));
    }

    Binding binding() const { return Binding{names, member}; }

    SqlColumnNames names;
    Member member;
};

template <typename SqlData, typename T>
PropertyMapping<SqlData, T> property(const std::string &column, MappedSqlProperty<T> SqlData::*member)
{
    return PropertyMapping<SqlData, T>(column, member);
}

template <typename SqlData, typename T>
ValueMapping<SqlData, T> value(const std::string &column, MappedSqlValue<T> SqlData::*member)
{
    return ValueMapping<SqlData, T>(column, member);
}

} // namespace Database
} // namespace Orvenna
