/*
 * Turns a multiband dynamics block into a JSON object and, in the other direction, serves such an
 * object through the same interface. The flag and the mode are looked up on each call, whereas the
 * passband and the processors become child serializers that this one owns, so their pointers last
 * only as long as it does.
 */
#include "pluginhost/serializers/MultiBandDynamicsSerializer.h"

#include "pluginhost/serializers/JsonValues.h"

#include <QJsonArray>

namespace Orvenna::Core {

namespace {
const QString EnabledKey = QStringLiteral("enabled");
const QString ModeKey = QStringLiteral("mode");
const QString PassbandKey = QStringLiteral("passband");
const QString ProcessorsKey = QStringLiteral("processors");
} // namespace

MultiBandDynamicsSerializer::MultiBandDynamicsSerializer(const QJsonObject &object) : m_object(object) {}

QJsonObject MultiBandDynamicsSerializer::toJson(const ICopyableMultiBandDynamics &dynamics)
{
    QJsonObject object{{EnabledKey, dynamics.enabled()}, {ModeKey, static_cast<int>(dynamics.mode())}};
    // With no passband the key is left out, and reading it back then gives null.
    if (const ICopyablePassband *passband = dynamics.copyablePassband())
        object.insert(PassbandKey, PassbandSerializer::toJson(*passband));
    QJsonArray processors;
    for (int index = 0; index < ProcessorCount; ++index) {
        const ICopyableDynamicsProcessor *processor = dynamics.copyableProcessor(index);
        // Array position is the processor index: without processor 1 the array is [p0, null, p2],
        // and index 2 still finds p2.
        processors.append(processor ? QJsonValue(DynamicsProcessorSerializer::toJson(*processor))
                                    : QJsonValue());
    }
    object.insert(ProcessorsKey, processors);
    return object;
}

bool MultiBandDynamicsSerializer::enabled() const
{
    return JsonValues::flag(m_object, EnabledKey);
}

OrvennaCore::MultiBandDynamicsMode MultiBandDynamicsSerializer::mode() const
{
    return JsonValues::enumeration(m_object, ModeKey, OrvennaCore::DeEsserMode);
}

const ICopyablePassband *MultiBandDynamicsSerializer::copyablePassband() const
{
    return m_passband.get(m_object.value(PassbandKey));
}

const ICopyableDynamicsProcessor *MultiBandDynamicsSerializer::copyableProcessor(int index) const
{
    // Entries stored beyond the third stay unreachable.
    if (index < 0 || index >= ProcessorCount)
        return nullptr;
    return m_processors.get(m_object.value(ProcessorsKey), index);
}

} // namespace Orvenna::Core
