/*
 * Keeps named values in binding order and writes them to an SQLite statement later. The bind
 * overloads wrap each value in a QVariant and hand it to add, which pairs it with an own or a
 * shared name. applyTo then has the statement resolve the parameter indexes, and bindEach chooses
 * the call from the stored type. Names and values are matched by position, so there must never be
 * more values than names. An unsupported type shows up in applyTo, not when the value is queued.
 */
#include "database/sqlite/SqLiteBindings.h"

#include "database/sqlite/SqLiteException.h"
#include "database/sqlite/SqLiteStatement.h"

#include <sqlite3.h>

namespace Orvenna {
namespace Database {

namespace {

// The value as stored, without QVariant's conversion machinery; the type has been checked.
template <typename T> const T &storedAs(const QVariant &value)
{
    // T must be exactly the stored type: an int read as qlonglong would give wrong bits. The
    // reference points into value and must not outlive it.
    return *static_cast<const T *>(value.constData());
}

} // namespace

// parameterCount only reserves room; binding more or fewer values is accepted.
SqLiteBindings::SqLiteBindings(std::uint64_t key, std::size_t parameterCount) : m_key(key)
{
    m_names.reserve(parameterCount);
    m_values.reserve(parameterCount);
}

SqLiteBindings::SqLiteBindings(std::uint64_t key, std::shared_ptr<const Names> names)
    : m_key(key), m_sharedNames(std::move(names))
{
    // With a null pointer the object falls back to its own names, which add then collects.
    if (m_sharedNames)
        m_values.reserve(m_sharedNames->size());
}

std::vector<SqLiteBindings::Parameter> SqLiteBindings::parameters() const
{
    std::vector<Parameter> result;
    result.reserve(m_values.size());
    for (std::size_t position = 0; position < m_values.size(); ++position)
        result.emplace_back(names()[position], m_values[position]);
    return result;
}

void SqLiteBindings::replaceParameters(const SqLiteBindings &other)
{
    // The three members are copied together because values are matched to names by position.
    // Shared names are copied as a pointer, not as a list.
    m_sharedNames = other.m_sharedNames;
    m_names = other.m_names;
    m_values = other.m_values;
}

void SqLiteBindings::add(const std::string &name, QVariant value)
{
    if (!m_sharedNames) {
        m_names.push_back(name);
    } else {
        // Shared names come in the order their binder binds them; only the count is checked.
        Q_ASSERT(m_values.size() >= m_sharedNames->size() || (*m_sharedNames)[m_values.size()] == name);
        // With two shared names, a third bind finds 2 >= 2 and throws before its value is stored.
        if (m_values.size() >= m_sharedNames->size())
            throw SqLiteException("Unable to bind value " + name + ": the binder names fewer parameters",
                                  SQLITE_MISUSE);
    }
    m_values.push_back(std::move(value));
}

void SqLiteBindings::bind(const std::string &name, std::uint8_t value)
{
    // Widened so that it is stored as QMetaType::Int, which bindEach handles; 255 stays 255.
    bind(name, static_cast<std::int32_t>(value));
}

void SqLiteBindings::bind(const std::string &name, std::uint16_t value)
{
    bind(name, static_cast<std::int32_t>(value));
}

void SqLiteBindings::bind(const std::string &name, std::int32_t value)
{
    add(name, QVariant(static_cast<int>(value)));
}

void SqLiteBindings::bind(const std::string &name, float value)
{
    add(name, QVariant(value));
}

void SqLiteBindings::bind(const std::string &name, const std::string &value)
{
    // The explicit size keeps zero bytes inside the text. The value is later bound through the
    // QByteArray case, not the QString one.
    add(name, QVariant(QByteArray(value.data(), static_cast<int>(value.size()))));
}

void SqLiteBindings::bind(const std::string &name, const QByteArray &value)
{
    add(name, QVariant(value));
}

void SqLiteBindings::bind(const std::string &name, const QString &value)
{
    add(name, QVariant(value));
}

void SqLiteBindings::bind(const std::string &name, unsigned int value)
{
    add(name, QVariant(value));
}

void SqLiteBindings::bind(const std::string &name, long value)
{
    // long has 32 or 64 bits depending on the platform; as qlonglong it takes the same case in
    // bindEach everywhere.
    add(name, QVariant(static_cast<qlonglong>(value)));
}

void SqLiteBindings::bind(const std::string &name, long long value)
{
    add(name, QVariant(static_cast<qlonglong>(value)));
}

void SqLiteBindings::bind(const std::string &name, unsigned long value)
{
    add(name, QVariant(static_cast<qulonglong>(value)));
}

void SqLiteBindings::bind(const std::string &name, unsigned long long value)
{
    add(name, QVariant(static_cast<qulonglong>(value)));
}

void SqLiteBindings::bind(const std::string &name, bool value)
{
    // The deleted const char pointer overload in the header keeps string literals from converting
    // to bool and ending up here.
    add(name, QVariant(value));
}

void SqLiteBindings::bindVariant(const std::string &name, QVariant value)
{
    // An empty QVariant is stored as well, but bindEach has no case for it and throws.
    add(name, std::move(value));
}

void SqLiteBindings::applyTo(SqLiteStatement &statement) const
{
    // The indexes are resolved once per statement and checked by name; a value of the previous
    // run must never leak into this one, so bindings that do not cover every parameter clear first.
    if (m_sharedNames) {
        statement.resolveParameters(m_sharedNames);
    } else {
        // The returned index is not needed here; bindEach asks for the same positions through
        // rememberedIndex.
        for (std::size_t position = 0; position < m_names.size(); ++position)
            statement.parameterIndex(position, m_names[position]);
    }
    const bool cleared = !statement.bindsEveryParameter(m_values.size());
    if (cleared)
        statement.clearBindings();
    try {
        bindEach(statement);
    } catch (...) {
        // The statement was clear before this attempt, so it holds no value of an earlier run and
        // the error can go straight on.
        if (cleared)
            throw;
        // Nothing of the previous run may stay beside what this one bound: bound again from
        // clear, the same parameter fails the same way.
        statement.clearBindings();
        // This call is expected to throw by itself; the throw after it passes on the first error
        // if it does not.
        bindEach(statement);
        throw;
    }
}

void SqLiteBindings::bindEach(SqLiteStatement &statement) const
{
    for (std::size_t position = 0; position < m_values.size(); ++position) {
        const QVariant &value = m_values[position];
        const int index = statement.rememberedIndex(position);
        // The choice follows the stored type alone, with no conversion between types.
        switch (value.userType()) {
        case QMetaType::Bool:
            statement.bind(index, storedAs<bool>(value) ? 1 : 0);
            break;
        case QMetaType::Int:
            statement.bind(index, storedAs<int>(value));
            break;
        case QMetaType::LongLong:
            statement.bind(index, static_cast<long long>(storedAs<qlonglong>(value)));
            break;
        case QMetaType::UInt:
            statement.bind(index, static_cast<long long>(storedAs<uint>(value)));
            break;
        case QMetaType::ULongLong:
            // SQLite integers are signed 64-bit, so 18446744073709551615 is bound as -1. The UInt
            // case above always fits.
            statement.bind(index, static_cast<long long>(storedAs<qulonglong>(value)));
            break;
        case QMetaType::Double:
            // Doubles are narrowed, so 0.1 given as double or as float binds the same value.
            statement.bind(index, static_cast<float>(storedAs<double>(value)));
            break;
        case QMetaType::Float:
            statement.bind(index, storedAs<float>(value));
            break;
        case QMetaType::QString:
            statement.bind(index, storedAs<QString>(value));
            break;
        case QMetaType::QByteArray:
            statement.bind(index, storedAs<QByteArray>(value));
            break;
        default:
            throw SqLiteException("Unable to bind value " + names()[position] + " -type-> " +
                                      std::to_string(value.userType()) +
                                      " Number of parameters: " + std::to_string(m_values.size()),
                                  SQLITE_MISMATCH);
        }
    }
}

} // namespace Database
} // namespace Orvenna
