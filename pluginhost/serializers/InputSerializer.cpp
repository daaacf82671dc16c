/*
 * Converts the input stage of a channel to a JSON object and back. toJson writes the seven
 * settings from any ICopyableInput, and an instance over the stored object returns them through
 * the same interface. Getters look up m_object at each call and keep no state of their own, so
 * their order does not matter.
 */
#include "pluginhost/serializers/InputSerializer.h"

#include "pluginhost/serializers/JsonValues.h"

namespace Orvenna::Core {

namespace {
const QString TrimKey = QStringLiteral("trim");
const QString PolarityKey = QStringLiteral("polarity");
const QString DelayKey = QStringLiteral("delay");
const QString DelayEnabledKey = QStringLiteral("delayEnabled");
const QString GainTrackingKey = QStringLiteral("gainTracking");
const QString WidthKey = QStringLiteral("width");
const QString BalanceKey = QStringLiteral("balance");
} // namespace

InputSerializer::InputSerializer(const QJsonObject &object) : m_object(object) {}

// The delay is written whether or not it is enabled, so a switched-off delay keeps its time in the
// preset. Polarity is stored as its integer value.
QJsonObject InputSerializer::toJson(const ICopyableInput &input)
{
    return {{TrimKey, JsonValues::numberValue(input.trim())},
            {PolarityKey, static_cast<int>(input.polarity())},
            {DelayKey, JsonValues::numberValue(input.delay())},
            {DelayEnabledKey, input.delayEnabled()},
            {GainTrackingKey, input.gainTrackingEnabled()},
            {WidthKey, JsonValues::numberValue(input.width())},
            {BalanceKey, JsonValues::numberValue(input.balance())}};
}

float InputSerializer::trim() const
{
    return JsonValues::number(m_object, TrimKey);
}

float InputSerializer::delay() const
{
    return JsonValues::number(m_object, DelayKey);
}

bool InputSerializer::delayEnabled() const
{
    return JsonValues::flag(m_object, DelayEnabledKey);
}

float InputSerializer::balance() const
{
    return JsonValues::number(m_object, BalanceKey);
}

float InputSerializer::width() const
{
    return JsonValues::number(m_object, WidthKey);
}

bool InputSerializer::gainTrackingEnabled() const
{
    return JsonValues::flag(m_object, GainTrackingKey);
}

// PolarityRightReversed is the highest value let through, not the fallback: a number above it, a
// negative one or a missing key gives 0.
OrvennaCore::InputPolarity InputSerializer::polarity() const
{
    return JsonValues::enumeration(m_object, PolarityKey, OrvennaCore::PolarityRightReversed);
}

} // namespace Orvenna::Core
