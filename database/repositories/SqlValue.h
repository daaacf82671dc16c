/*
 * Converts between C++ values and SQLite data, with a specialization for each supported type or
 * group of types. Each has a read, which fetches a column by name, and a bind, which sets a
 * parameter by name; the two must convert in matching ways for a value to survive storage. The
 * primary template is only declared, so using an unsupported type stops the build.
 */
#pragma once

#include "database/sqlite/SqLiteBindings.h"
#include "database/sqlite/SqLiteRow.h"

#include <QString>

#include <cstdint>
#include <string>
#include <type_traits>

namespace Orvenna {
namespace Database {

// How one value type is read from a row and bound as a parameter. Enumerations and
// 8- and 16-bit integers travel as int; stored enumeration values are kept unchecked.
template <typename T, typename Enable = void> struct SqlValue;

// enable_if_t yields void, the default of Enable, only when the condition holds, so this one
// specialization serves the whole group. bool is not in it and has its own below.
template <typename T>
struct SqlValue<T, std::enable_if_t<std::is_enum_v<T> || std::is_same_v<T, int> ||
                                    std::is_same_v<T, quint16> || std::is_same_v<T, quint8>>>
{
    static T read(const SqLiteRow &row, const std::string &column)
    {
        // A value too large for T is not rejected: a stored 65536 read as quint16 becomes 0.
        return static_cast<T>(row.getInt(column));
    }
    static void bind(SqLiteBindings &bindings, const std::string &name, T value)
    {
        // Lossless for the small integers, as even 65535 fits into 32 signed bits.
        bindings.bind(name, static_cast<std::int32_t>(value));
    }
};

template <> struct SqlValue<bool>
{
    static bool read(const SqLiteRow &row, const std::string &column) { return row.getBool(column); }
    static void bind(SqLiteBindings &bindings, const std::string &name, bool value)
    {
        bindings.bind(name, value);
    }
};

template <> struct SqlValue<float>
{
    static float read(const SqLiteRow &row, const std::string &column) { return row.getFloat(column); }
    static void bind(SqLiteBindings &bindings, const std::string &name, float value)
    {
        bindings.bind(name, value);
    }
};

template <> struct SqlValue<quint64>
{
    static quint64 read(const SqLiteRow &row, const std::string &column)
    {
        // The signed value converts modulo 2^64, so a stored -1 reads as 18446744073709551615.
        return static_cast<quint64>(row.getInt64(column));
    }
    static void bind(SqLiteBindings &bindings, const std::string &name, quint64 value)
    {
        bindings.bind(name, static_cast<unsigned long long>(value));
    }
};

template <> struct SqlValue<QString>
{
    static QString read(const SqLiteRow &row, const std::string &column) { return row.getQString(column); }
    static void bind(SqLiteBindings &bindings, const std::string &name, const QString &value)
    {
        bindings.bind(name, value);
    }
};

// Byte strings are bound as blobs and read byte for byte.
template <> struct SqlValue<std::string>
{
    static std::string read(const SqLiteRow &row, const std::string &column) { return row.getString(column); }
    static void bind(SqLiteBindings &bindings, const std::string &name, const std::string &value)
    {
        bindings.bind(name, value);
    }
};

} // namespace Database
} // namespace Orvenna
