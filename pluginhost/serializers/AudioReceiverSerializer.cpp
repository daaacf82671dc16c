/*
 * Writes a receiver's sockets into a JSON object and presents such an object as a receiver again.
 * The static toJson stores up to three sockets under fixed keys; an instance keeps the object and
 * hands the value under the matching key to a LazyChild when that socket is asked for. Reading
 * takes no account of the stereo mode, only of what the object holds.
 */
#include "pluginhost/serializers/AudioReceiverSerializer.h"

#include <utility>

namespace Orvenna::Core {

namespace {
const QString LeftKey = QStringLiteral("left");
const QString RightKey = QStringLiteral("right");
const QString CenterKey = QStringLiteral("center");
} // namespace

AudioReceiverSerializer::AudioReceiverSerializer(const QJsonObject &object,
                                                 std::shared_ptr<ISocketRegistry> registry)
    : m_object(object), m_registry(std::move(registry))
{}

QJsonObject AudioReceiverSerializer::toJson(const ICopyableAudioReceiver &receiver, ChannelMode stereoMode)
{
    // The early returns build on each other: Mono stops after "left", LCR and LRM go on to
    // "center", and the other modes stop after "right". A null socket leaves its key out.
    QJsonObject object;
    if (const ICopyableReceiverSocket *left = receiver.copyableFirstSocket())
        object.insert(LeftKey, ReceiverSocketSerializer::toJson(*left, true));
    if (stereoMode == Mono)
        return object;
    if (const ICopyableReceiverSocket *right = receiver.copyableSecondSocket())
        object.insert(RightKey, ReceiverSocketSerializer::toJson(*right, true));
    if (stereoMode != LCR && stereoMode != LRM)
        return object;
    if (const ICopyableReceiverSocket *centre = receiver.copyableCentreSocket())
        object.insert(CenterKey, ReceiverSocketSerializer::toJson(*centre, true));
    return object;
}

const ICopyableReceiverSocket *AudioReceiverSerializer::copyableFirstSocket() const
{
    return m_left.get(m_object.value(LeftKey), m_registry);
}

const ICopyableReceiverSocket *AudioReceiverSerializer::copyableSecondSocket() const
{
    return m_right.get(m_object.value(RightKey), m_registry);
}

const ICopyableReceiverSocket *AudioReceiverSerializer::copyableCentreSocket() const
{
    return m_centre.get(m_object.value(CenterKey), m_registry);
}

} // namespace Orvenna::Core
