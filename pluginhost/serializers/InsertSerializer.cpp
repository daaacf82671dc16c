/*
 * Converts an insert to a JSON object of three settings and back, with the same keys used for
 * writing and for the lookups in the getters.
 */
#include "pluginhost/serializers/InsertSerializer.h"

#include "pluginhost/serializers/JsonValues.h"

namespace Orvenna::Core {

namespace {
const QString EnabledKey = QStringLiteral("enabled");
const QString SendTrimKey = QStringLiteral("sendTrim");
const QString ReturnTrimKey = QStringLiteral("returnTrim");
} // namespace

InsertSerializer::InsertSerializer(const QJsonObject &object) : m_object(object) {}

// The trims are written even when the insert is off, so turning it on later finds them unchanged.
QJsonObject InsertSerializer::toJson(const ICopyableInsert &insert)
{
    return {{EnabledKey, insert.enabled()},
            {SendTrimKey, JsonValues::numberValue(insert.sendTrim())},
            {ReturnTrimKey, JsonValues::numberValue(insert.returnTrim())}};
}

bool InsertSerializer::enabled() const
{
    return JsonValues::flag(m_object, EnabledKey);
}

// A missing or non-numeric trim reads as 0, the same as a stored 0.
float InsertSerializer::sendTrim() const
{
    return JsonValues::number(m_object, SendTrimKey);
}

float InsertSerializer::returnTrim() const
{
    return JsonValues::number(m_object, ReturnTrimKey);
}

} // namespace Orvenna::Core
