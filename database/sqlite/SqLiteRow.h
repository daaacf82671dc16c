#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>

namespace Orvenna {
namespace Database {

class SqLiteStatement;

// The current row of a stepping statement; valid until that statement is stepped again,
// reset or destroyed. The absent row tests false.
class SqLiteRow
{
public:
    SqLiteRow() = default;
    explicit SqLiteRow(const SqLiteStatement *statement);

    explicit operator bool() const { return m_statement != nullptr; }

    int getInt(const std::string &column) const;
    int getInt(int index) const;
    std::int64_t getInt64(const std::string &column) const;
    std::int64_t getInt64(int index) const;
    float getFloat(const std::string &column) const;
    bool getBool(const std::string &column) const;
    std::string getString(const std::string &column) const;
    std::string getString(int index) const;
    QString getQString(const std::string &column) const;
    QByteArray getByteArray(int index) const;

private:
    const SqLiteStatement *m_statement = nullptr;
};

} // namespace Database
} // namespace Orvenna
