/*
 * Converts an equaliser, its enabled flag and its list of bands, to JSON and back. Writing visits
 * the bands by index and hands each one to EqualiserBandSerializer; reading goes through m_bands,
 * which gets the stored "bands" value with each request.
 */
#include "pluginhost/serializers/EqualiserSerializer.h"

#include "pluginhost/serializers/JsonValues.h"

#include <QJsonArray>

namespace Orvenna::Core {

namespace {
const QString EnabledKey = QStringLiteral("enabled");
const QString BandsKey = QStringLiteral("bands");
} // namespace

EqualiserSerializer::EqualiserSerializer(const QJsonObject &object) : m_object(object) {}

QJsonObject EqualiserSerializer::toJson(const ICopyableEqualiser &equaliser)
{
    QJsonArray bands;
    for (int index = 0; index < equaliser.bandCount(); ++index) {
        const ICopyableEqualiserBand *band = equaliser.copyableBand(static_cast<quint16>(index));
        // A default-constructed QJsonValue is JSON null, so three bands with the second missing
        // give [object, null, object], and the array length still equals bandCount().
        bands.append(band ? QJsonValue(EqualiserBandSerializer::toJson(*band)) : QJsonValue());
    }
    return {{EnabledKey, equaliser.enabled()}, {BandsKey, bands}};
}

bool EqualiserSerializer::enabled() const
{
    return JsonValues::flag(m_object, EnabledKey);
}

int EqualiserSerializer::bandCount() const
{
    return LazyChildList<EqualiserBandSerializer>::count(m_object.value(BandsKey));
}

const ICopyableEqualiserBand *EqualiserSerializer::copyableBand(quint16 index) const
{
    return m_bands.get(m_object.value(BandsKey), index);
}

} // namespace Orvenna::Core
