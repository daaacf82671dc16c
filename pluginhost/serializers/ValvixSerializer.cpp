/*
 * Writes the two numbers and the on/off flag of a valvix block to JSON and reads them back through
 * the same interface, looking up each value when it is asked for. The bias stays a whole number,
 * while the drive goes through the float helpers.
 */
#include "pluginhost/serializers/ValvixSerializer.h"

#include "pluginhost/serializers/JsonValues.h"

namespace Orvenna::Core {

namespace {
const QString EnabledKey = QStringLiteral("enabled");
const QString BiasKey = QStringLiteral("bias");
const QString DriveKey = QStringLiteral("drive");
} // namespace

ValvixSerializer::ValvixSerializer(const QJsonObject &object) : m_object(object) {}

QJsonObject ValvixSerializer::toJson(const ICopyableValvix &valvix)
{
    return {{EnabledKey, valvix.enabled()},
            {BiasKey, valvix.bias()},
            {DriveKey, JsonValues::numberValue(valvix.drive())}};
}

bool ValvixSerializer::enabled() const
{
    return JsonValues::flag(m_object, EnabledKey);
}

int ValvixSerializer::bias() const
{
    return JsonValues::whole(m_object, BiasKey);
}

float ValvixSerializer::drive() const
{
    return JsonValues::number(m_object, DriveKey);
}

} // namespace Orvenna::Core
