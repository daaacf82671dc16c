#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Orvenna {
namespace Database {

class SqLiteStatement;

// Named parameter values (":name") that can be queued and later applied to a statement.
// The names are either given with each value or shared by every bindings object of one
// binder, which then stores only the values and lets a statement resolve the names once.
class SqLiteBindings
{
public:
    using Parameter = std::pair<std::string, QVariant>;
    using Names = std::vector<std::string>;

    SqLiteBindings() = default;
    SqLiteBindings(std::uint64_t key, std::size_t parameterCount);
    // Each bind gives the value of the next shared name, under that name.
    SqLiteBindings(std::uint64_t key, std::shared_ptr<const Names> names);

    std::uint64_t key() const { return m_key; }
    // The names in binding order, as many as there are values.
    const Names &names() const { return m_sharedNames ? *m_sharedNames : m_names; }
    // Name and value pairs, copied.
    std::vector<Parameter> parameters() const;

    // Takes a copy of the other's parameters and keeps this key.
    void replaceParameters(const SqLiteBindings &other);

    void bind(const std::string &name, std::uint8_t value);
    void bind(const std::string &name, std::uint16_t value);
    void bind(const std::string &name, std::int32_t value);
    void bind(const std::string &name, float value);
    void bind(const std::string &name, const std::string &value);
    void bind(const std::string &name, const QByteArray &value);
    void bind(const std::string &name, const QString &value);
    void bind(const std::string &name, unsigned int value);
    void bind(const std::string &name, long value);
    void bind(const std::string &name, long long value);
    void bind(const std::string &name, unsigned long value);
    void bind(const std::string &name, unsigned long long value);
    void bind(const std::string &name, bool value);
    void bind(const std::string &name, const char *value) = delete;
    // Stored as given; applyTo refuses types it cannot bind.
    void bindVariant(const std::string &name, QVariant value);

    // Clears the statement's bindings, then binds every parameter in order.
    void applyTo(SqLiteStatement &statement) const;

private:
    void add(const std::string &name, QVariant value);
    // Binds every parameter at the index the statement resolved for its position.
    void bindEach(SqLiteStatement &statement) const;

    std::uint64_t m_key = 0;
    std::shared_ptr<const Names> m_sharedNames;
    Names m_names;
    std::vector<QVariant> m_values;
};

} // namespace Database
} // namespace Orvenna
