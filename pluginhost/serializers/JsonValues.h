#pragma once

#include <QJsonObject>
#include <QString>

// Lenient reads of a preset's JSON: a missing key or one of another JSON type gives the
// neutral value, never an error. Values are handed back as stored; the target clamps.
namespace Orvenna::Core::JsonValues {

// True only for JSON true.
bool flag(const QJsonObject &object, const QString &key);
// A JSON number in single precision (held to the float range), else 0.
float number(const QJsonObject &object, const QString &key);
// A JSON number with a whole value within 32 bits; `missing` when the key is absent, 0 otherwise.
int whole(const QJsonObject &object, const QString &key, int missing = 0);
// A whole number naming a value of the enumeration from 0 to last; absent, `missing`; anything
// else, 0. The model's setters do not all refuse values outside an enumeration.
template <typename Enum>
Enum enumeration(const QJsonObject &object, const QString &key, Enum last, int missing = 0)
{
    const int value = whole(object, key, missing);
    return static_cast<Enum>(value >= 0 && value <= static_cast<int>(last) ? value : 0);
}
// A JSON string, else empty.
QString text(const QJsonObject &object, const QString &key);

inline QJsonValue numberValue(float value)
{
    return QJsonValue(static_cast<double>(value));
}

} // namespace Orvenna::Core::JsonValues
