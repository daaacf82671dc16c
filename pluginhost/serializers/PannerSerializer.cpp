/*
 * Writes a panner's three numbers to a JSON object and reads them back from one through the panner
 * interface. The reader keeps its own copy of the object and looks up the key on each call, so
 * nothing is parsed or checked at construction.
 */
#include "pluginhost/serializers/PannerSerializer.h"

#include "pluginhost/serializers/JsonValues.h"

namespace Orvenna::Core {

namespace {
// Writing and reading share these keys; renaming one cuts off values already stored under it.
const QString BalanceKey = QStringLiteral("balance");
const QString LcrBlendKey = QStringLiteral("lcrBlend");
const QString LrmSendGainKey = QStringLiteral("lrmSendGain");
} // namespace

PannerSerializer::PannerSerializer(const QJsonObject &object) : m_object(object) {}

QJsonObject PannerSerializer::toJson(const ICopyablePanner &panner)
{
    return {{BalanceKey, JsonValues::numberValue(panner.balance())},
            {LcrBlendKey, JsonValues::numberValue(panner.lcrBlend())},
            {LrmSendGainKey, JsonValues::numberValue(panner.lrmSendGain())}};
}

float PannerSerializer::balance() const
{
    return JsonValues::number(m_object, BalanceKey);
}

float PannerSerializer::lcrBlend() const
{
    return JsonValues::number(m_object, LcrBlendKey);
}

float PannerSerializer::lrmSendGain() const
{
    return JsonValues::number(m_object, LrmSendGainKey);
}

} // namespace Orvenna::Core
