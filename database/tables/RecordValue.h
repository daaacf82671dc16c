#pragma once

#include "database/DatabaseLog.h"

#include <QDebug>

#include <cmath>

namespace Orvenna {
namespace Database {

// The setter rule of the session-level records: store a differing value and tell the caller
// to announce it; an equal value changes nothing.
template <typename V> bool storeChanged(V &field, const V &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

// SQLite would store a NaN as NULL and the record would never compare clean again: refuse it.
inline bool storeChanged(float &field, float value)
{
    if (std::isnan(value)) {
        qCWarning(databaseLog) << "Refused a NaN value for a stored session setting.";
        return false;
    }
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace Database
} // namespace Orvenna
