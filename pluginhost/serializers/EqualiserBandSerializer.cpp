/*
 * Converts one equaliser band, with its dynamics settings, to a JSON object and back. toJson takes
 * the values from any ICopyableEqualiserBand; an instance over the stored object then offers the
 * same interface, so code that copies bands can take either. Each getter does a fresh lookup in
 * m_object and leaves handling of missing or wrongly typed entries to JsonValues. The key
 * constants tie the two directions together.
 */
#include "pluginhost/serializers/EqualiserBandSerializer.h"

#include "pluginhost/serializers/JsonValues.h"

namespace Orvenna::Core {

namespace {
const QString NameKey = QStringLiteral("name");
const QString FrequencyKey = QStringLiteral("frequency");
const QString GainKey = QStringLiteral("gain");
const QString QValueKey = QStringLiteral("qValue");
const QString TypeKey = QStringLiteral("type");
// The stored words begin with "dynamic" while the accessors begin with "dynamics":
// dynamicsAttack() reads "dynamicAttack". Changing a word here makes presets already stored under
// it read as neutral values.
const QString DynamicEnabledKey = QStringLiteral("dynamicEnabled");
const QString DynamicAttackKey = QStringLiteral("dynamicAttack");
const QString DynamicModeKey = QStringLiteral("dynamicMode");
const QString DynamicRatioKey = QStringLiteral("dynamicRatio");
const QString DynamicReleaseKey = QStringLiteral("dynamicRelease");
const QString DynamicThresholdKey = QStringLiteral("dynamicThreshold");
} // namespace

EqualiserBandSerializer::EqualiserBandSerializer(const QJsonObject &object) : m_object(object) {}

// Both enumerations are stored as their integer values, so renumbering an enumerator changes what
// a stored preset means.
QJsonObject EqualiserBandSerializer::toJson(const ICopyableEqualiserBand &band)
{
    return {{NameKey, band.name()},
            {FrequencyKey, band.frequency()},
            {GainKey, JsonValues::numberValue(band.gain())},
            {QValueKey, JsonValues::numberValue(band.qValue())},
            {TypeKey, static_cast<int>(band.bandType())},
            {DynamicEnabledKey, band.dynamicsEnabled()},
            {DynamicAttackKey, JsonValues::numberValue(band.dynamicsAttack())},
            {DynamicModeKey, static_cast<int>(band.dynamicsMode())},
            {DynamicRatioKey, JsonValues::numberValue(band.dynamicsRatio())},
            {DynamicReleaseKey, JsonValues::numberValue(band.dynamicsRelease())},
            {DynamicThresholdKey, JsonValues::numberValue(band.dynamicsThreshold())}};
}

QString EqualiserBandSerializer::name() const
{
    return JsonValues::text(m_object, NameKey);
}

float EqualiserBandSerializer::gain() const
{
    return JsonValues::number(m_object, GainKey);
}

// A fractional number is not rounded: 1000.0 reads as 1000, but 1000.5 reads as 0.
int EqualiserBandSerializer::frequency() const
{
    return JsonValues::whole(m_object, FrequencyKey);
}

float EqualiserBandSerializer::qValue() const
{
    return JsonValues::number(m_object, QValueKey);
}

// HighShelfBand is the upper bound of the accepted range, not a default: a larger or negative
// number, or a missing key, gives the enumeration's value 0. The bound has to move if an
// enumerator is added after it.
OrvennaCore::EqualiserBandType EqualiserBandSerializer::bandType() const
{
    return JsonValues::enumeration(m_object, TypeKey, OrvennaCore::HighShelfBand);
}

bool EqualiserBandSerializer::dynamicsEnabled() const
{
    return JsonValues::flag(m_object, DynamicEnabledKey);
}

// Under is the upper bound here, so a stored number above it reads as 0.
EqualiserBandDynamicsMode EqualiserBandSerializer::dynamicsMode() const
{
    return JsonValues::enumeration(m_object, DynamicModeKey, Under);
}

float EqualiserBandSerializer::dynamicsThreshold() const
{
    return JsonValues::number(m_object, DynamicThresholdKey);
}

float EqualiserBandSerializer::dynamicsRatio() const
{
    return JsonValues::number(m_object, DynamicRatioKey);
}

float EqualiserBandSerializer::dynamicsAttack() const
{
    return JsonValues::number(m_object, DynamicAttackKey);
}

float EqualiserBandSerializer::dynamicsRelease() const
{
    return JsonValues::number(m_object, DynamicReleaseKey);
}

} // namespace Orvenna::Core
