/*
 * Builds stereo and left-right-centre audio sources out of internal sender sockets. Each side gets
 * its own socket, whose path joins the source address with the side's name and whose meter is the
 * one passed for that side. Socket kind, name source and data scope are the same for all sides of
 * a source. The finished sockets are moved into the source, which the caller then owns alone.
 */
#include "AudioSourceFactory.h"

#include "InternalSockets.h"

#include "model/AudioSource.h"
#include "model/CommonHelpers.h"
#include "model/ILocalSocketFactory.h"
#include "model/ISenderSocket.h"
#include "model/LcrSource.h"

namespace Orvenna::Core {

using namespace OrvennaCore::InternalSockets;

AudioSourceFactory::AudioSourceFactory(std::shared_ptr<ILocalSocketFactory> socketFactory)
    : m_socketFactory(std::move(socketFactory))
{}

std::unique_ptr<IAudioSource>
AudioSourceFactory::createStereoSource(const QString &address, int socketKind,
                                       OrvennaCore::IInternalSocketInfo *nameSource,
                                       std::shared_ptr<OrvennaCore::IMeter> leftMeter,
                                       std::shared_ptr<OrvennaCore::IMeter> rightMeter, int dataScope)
{
    // The name source goes to both sockets as a plain pointer, so this factory takes no ownership
    // of it.
    auto left = m_socketFactory->createInternalSenderSocket(
        socketKind, ::Common::joinPath(address, QStringLiteral("left")), nameSource, std::move(leftMeter),
        LeftSide, dataScope);
    auto right = m_socketFactory->createInternalSenderSocket(
        socketKind, ::Common::joinPath(address, QStringLiteral("right")), nameSource, std::move(rightMeter),
        RightSide, dataScope);
    // Both sockets have the same type, so only their position tells the sides apart; swapping them
    // would still compile.
    return std::make_unique<AudioSource>(std::move(left), std::move(right));
}

std::unique_ptr<ILcrAudioSource> AudioSourceFactory::createLcrSource(
    const QString &address, int socketKind, OrvennaCore::IInternalSocketInfo *nameSource,
    std::shared_ptr<OrvennaCore::IMeter> leftMeter, std::shared_ptr<OrvennaCore::IMeter> rightMeter,
    std::shared_ptr<OrvennaCore::IMeter> centreMeter, int dataScope)
{
    auto left = m_socketFactory->createInternalSenderSocket(
        socketKind, ::Common::joinPath(address, QStringLiteral("left")), nameSource, std::move(leftMeter),
        LeftSide, dataScope);
    auto right = m_socketFactory->createInternalSenderSocket(
        socketKind, ::Common::joinPath(address, QStringLiteral("right")), nameSource, std::move(rightMeter),
        RightSide, dataScope);
    // The path uses the spelling "center" while the code says centre; changing the string would
    // change the socket's address.
    auto centre = m_socketFactory->createInternalSenderSocket(
        socketKind, ::Common::joinPath(address, QStringLiteral("center")), nameSource, std::move(centreMeter),
        CentreSide, dataScope);
    return std::make_unique<LcrSource>(std::move(left), std::move(right), std::move(centre));
}

} // namespace Orvenna::Core
