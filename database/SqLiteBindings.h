#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Orvenna {
namespace Database {

class SqLiteStatement;

// Named parameter values (":name") that can be queued and later applied to a statement.
class SqLiteBindings
{
public:
    using Parameter = std::pair<std::string, QVariant>;

    SqLiteBindings() = default;
    SqLiteBindings(std::uint64_t key, std::size_t parameterCount);

    std::uint64_t key() const { return m_key; }
    const std::vector<Parameter> &parameters() const { return m_parameters; }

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
    // Binds every parameter at the index the statement resolved for its position.
    void bindEach(SqLiteStatement &statement) const;

    std::uint64_t m_key = 0;
    std::vector<Parameter> m_parameters;
};

} // namespace Database
} // namespace Orvenna
