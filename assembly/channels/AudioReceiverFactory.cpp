/*
 * Builds receivers out of internal receiver sockets, one per side. Each socket gets its own path
 * below the given address, its own meter and a side value, while the socket kind, name source and
 * data scope are shared by the sides. The finished sockets are moved into a receiver that is given
 * the caller's parent.
 */
#include "assembly/channels/AudioReceiverFactory.h"

#include "assembly/console/InternalSockets.h"

#include "model/CommonHelpers.h"
#include "model/channels/AudioReceiver.h"
#include "model/channels/LCRReceiver.h"
#include "model/io/ILocalSocketFactory.h"
#include "model/io/IReceiverSocket.h"

namespace OrvennaCore {

AudioReceiverFactory::AudioReceiverFactory(std::shared_ptr<Orvenna::Core::ILocalSocketFactory> socketFactory,
                                           QObject *parent)
    : IAudioReceiverFactory(parent), m_socketFactory(std::move(socketFactory))
{}

IAudioReceiver *AudioReceiverFactory::createStereoReceiver(const QString &address, int socketKind,
                                                           IInternalSocketInfo *nameSource, int dataScope,
                                                           std::shared_ptr<IMeter> leftMeter,
                                                           std::shared_ptr<IMeter> rightMeter,
                                                           QObject *parent)
{
    // std::move gives up the local hold on the meter, so leftMeter is not to be used after this
    // call.
    auto left = m_socketFactory->createInternalReceiverSocket(
        socketKind, ::Common::joinPath(address, QStringLiteral("leftsource")), nameSource,
        std::move(leftMeter), InternalSockets::LeftSide, dataScope);
    // Only the path ending, the meter and the side value differ from the left socket, and the
    // three must stay matched to one side.
    auto right = m_socketFactory->createInternalReceiverSocket(
        socketKind, ::Common::joinPath(address, QStringLiteral("rightsource")), nameSource,
        std::move(rightMeter), InternalSockets::RightSide, dataScope);
    return new AudioReceiver(std::move(left), std::move(right), parent);
}

// Follows createStereoReceiver for left and right, then adds a centre socket; the return type is
// the concrete LCRReceiver.
LCRReceiver *AudioReceiverFactory::createLcrReceiver(const QString &address, int socketKind,
                                                     IInternalSocketInfo *nameSource, int dataScope,
                                                     std::shared_ptr<IMeter> leftMeter,
                                                     std::shared_ptr<IMeter> rightMeter,
                                                     std::shared_ptr<IMeter> centreMeter, QObject *parent)
{
    auto left = m_socketFactory->createInternalReceiverSocket(
        socketKind, ::Common::joinPath(address, QStringLiteral("leftsource")), nameSource,
        std::move(leftMeter), InternalSockets::LeftSide, dataScope);
    auto right = m_socketFactory->createInternalReceiverSocket(
        socketKind, ::Common::joinPath(address, QStringLiteral("rightsource")), nameSource,
        std::move(rightMeter), InternalSockets::RightSide, dataScope);
    // The path ending is spelled centersource, unlike the centre used in the code; it is part of
    // the address, so it must not be respelled to match.
    auto centre = m_socketFactory->createInternalReceiverSocket(
        socketKind, ::Common::joinPath(address, QStringLiteral("centersource")), nameSource,
        std::move(centreMeter), InternalSockets::CentreSide, dataScope);
    return new LCRReceiver(std::move(left), std::move(right), std::move(centre), parent);
}

} // namespace OrvennaCore
