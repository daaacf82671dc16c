/*
 * Reads single values out of a JSON object for the serializers, checking the stored type before
 * converting and falling back to a neutral value.
 */
#include "pluginhost/serializers/JsonValues.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvenna::Core::JsonValues {

bool flag(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isBool() && value.toBool();
}

float number(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return 0.0f;
    // A double beyond the float range has no float value to convert to.
    constexpr double largest = std::numeric_limits<float>::max();
    // Without the clamp, converting a value such as 1e39 to float would be undefined; with it, the
    // result is the largest float.
    return static_cast<float>(std::clamp(value.toDouble(), -largest, largest));
}

int whole(const QJsonObject &object, const QString &key, int missing)
{
    const auto found = object.constFind(key);
    // Only an absent key gives missing; a key that holds null or a string falls to the next test
    // and gives 0.
    if (found == object.constEnd())
        return missing;
    if (!found->isDouble())
        return 0;
    const double number = found->toDouble();
    // The range is tested before the cast, which would be undefined outside int: 12.0 gives 12,
    // while 12.5 and 3e9 give 0.
    if (number != std::trunc(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(number);
}

QString text(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

} // namespace Orvenna::Core::JsonValues
