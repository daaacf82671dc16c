/*
 * Writes a high-pass and low-pass filter pair to a flat JSON object and answers the same interface
 * from such an object. Both directions go through the same four keys, and each getter looks its
 * value up anew in the copy taken at construction.
 */
#include "pluginhost/serializers/PassbandSerializer.h"

#include "pluginhost/serializers/JsonValues.h"

namespace Orvenna::Core {

namespace {
const QString HighPassEnabledKey = QStringLiteral("highpassEnabled");
const QString LowPassEnabledKey = QStringLiteral("lowpassEnabled");
const QString HighPassFrequencyKey = QStringLiteral("highpassFrequency");
const QString LowPassFrequencyKey = QStringLiteral("lowpassFrequency");
} // namespace

PassbandSerializer::PassbandSerializer(const QJsonObject &object) : m_object(object) {}

QJsonObject PassbandSerializer::toJson(const ICopyablePassband &passband)
{
    // The frequencies are written even when their filter is off, so switching it on after a reload
    // still has the stored setting to work with.
    return {{HighPassEnabledKey, passband.highPassFilterEnabled()},
            {LowPassEnabledKey, passband.lowPassFilterEnabled()},
            {HighPassFrequencyKey, JsonValues::numberValue(passband.highPassFilterFrequency())},
            {LowPassFrequencyKey, JsonValues::numberValue(passband.lowPassFilterFrequency())}};
}

bool PassbandSerializer::highPassFilterEnabled() const
{
    return JsonValues::flag(m_object, HighPassEnabledKey);
}

bool PassbandSerializer::lowPassFilterEnabled() const
{
    return JsonValues::flag(m_object, LowPassEnabledKey);
}

float PassbandSerializer::highPassFilterFrequency() const
{
    return JsonValues::number(m_object, HighPassFrequencyKey);
}

float PassbandSerializer::lowPassFilterFrequency() const
{
    return JsonValues::number(m_object, LowPassFrequencyKey);
}

} // namespace Orvenna::Core
