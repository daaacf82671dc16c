/*
 * Converts one dynamics processor to a JSON object and back. toJson reads the given processor's
 * getters and builds the object, while an instance constructed over such an object answers the
 * same interface by looking values up in m_object at each call. Both directions share the key
 * constants below, so a value lands where its getter looks for it. Construction checks nothing;
 * missing or wrongly typed entries show up later as the neutral values JsonValues returns.
 */
#include "pluginhost/serializers/DynamicsProcessorSerializer.h"

#include "pluginhost/serializers/JsonValues.h"

namespace Orvenna::Core {

namespace {
const QString EnabledKey = QStringLiteral("enabled");
const QString GainKey = QStringLiteral("gain");
const QString RangeKey = QStringLiteral("range");
const QString ThresholdKey = QStringLiteral("threshold");
const QString KneeKey = QStringLiteral("knee");
const QString RatioKey = QStringLiteral("ratio");
const QString AttackKey = QStringLiteral("attack");
const QString ReleaseKey = QStringLiteral("release");
const QString HoldKey = QStringLiteral("hold");
} // namespace

DynamicsProcessorSerializer::DynamicsProcessorSerializer(const QJsonObject &object) : m_object(object) {}

// Floats go through numberValue, which widens them to the double JSON holds, and number() narrows
// them again without loss. Knee is an int, so it goes in directly and comes back through whole().
QJsonObject DynamicsProcessorSerializer::toJson(const ICopyableDynamicsProcessor &processor)
{
    return {{EnabledKey, processor.enabled()},
            {GainKey, JsonValues::numberValue(processor.gain())},
            {RangeKey, JsonValues::numberValue(processor.range())},
            {ThresholdKey, JsonValues::numberValue(processor.threshold())},
            {KneeKey, processor.knee()},
            {RatioKey, JsonValues::numberValue(processor.ratio())},
            {AttackKey, JsonValues::numberValue(processor.attack())},
            {ReleaseKey, JsonValues::numberValue(processor.release())},
            {HoldKey, JsonValues::numberValue(processor.hold())}};
}

// Constant because toJson writes no key for it: a processor read from a preset reports listening
// as off.
bool DynamicsProcessorSerializer::listen() const
{
    return false;
}

bool DynamicsProcessorSerializer::enabled() const
{
    return JsonValues::flag(m_object, EnabledKey);
}

float DynamicsProcessorSerializer::gain() const
{
    return JsonValues::number(m_object, GainKey);
}

float DynamicsProcessorSerializer::range() const
{
    return JsonValues::number(m_object, RangeKey);
}

float DynamicsProcessorSerializer::threshold() const
{
    return JsonValues::number(m_object, ThresholdKey);
}

int DynamicsProcessorSerializer::knee() const
{
    return JsonValues::whole(m_object, KneeKey);
}

float DynamicsProcessorSerializer::ratio() const
{
    return JsonValues::number(m_object, RatioKey);
}

float DynamicsProcessorSerializer::attack() const
{
    return JsonValues::number(m_object, AttackKey);
}

float DynamicsProcessorSerializer::release() const
{
    return JsonValues::number(m_object, ReleaseKey);
}

float DynamicsProcessorSerializer::hold() const
{
    return JsonValues::number(m_object, HoldKey);
}

} // namespace Orvenna::Core
