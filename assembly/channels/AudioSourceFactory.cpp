/*
 * Builds audio sources out of internal sender sockets. Both create methods go through createSender
 * once per side, which joins the side's name to the address and asks the socket factory for a
 * sender; the sockets then move into an AudioSource or LcrSource. The kind, name source and data
 * scope are the same for all sides of a source.
 */
#include "assembly/channels/AudioSourceFactory.h"

#include "assembly/console/InternalSockets.h"

#include "model/CommonHelpers.h"
#include "model/channels/AudioSource.h"
#include "model/channels/LcrSource.h"
#include "model/io/ILocalSocketFactory.h"
#include "model/io/ISenderSocket.h"

namespace Orvenna::Core {

using namespace OrvennaCore::InternalSockets;

AudioSourceFactory::AudioSourceFactory(std::shared_ptr<ILocalSocketFactory> socketFactory)
    : m_socketFactory(std::move(socketFactory))
{}

// side ends the path and sideBit goes to the socket factory, so the two must name the same side.
// The arguments are reordered here: sideBit comes after the meter in the socket factory's call.
std::shared_ptr<OrvennaCore::ISenderSocket>
AudioSourceFactory::createSender(const QString &address, const QString &side, int sideBit, int socketKind,
                                 OrvennaCore::IInternalSocketInfo *nameSource,
                                 std::shared_ptr<OrvennaCore::IMeter> meter, int dataScope)
{
    return m_socketFactory->createInternalSenderSocket(socketKind, ::Common::joinPath(address, side),
                                                       nameSource, std::move(meter), sideBit, dataScope);
}

// The caller becomes the sole owner of the source, while its sockets are shared pointers that
// others may hold too.
std::unique_ptr<IAudioSource>
AudioSourceFactory::createStereoSource(const QString &address, int socketKind,
                                       OrvennaCore::IInternalSocketInfo *nameSource,
                                       std::shared_ptr<OrvennaCore::IMeter> leftMeter,
                                       std::shared_ptr<OrvennaCore::IMeter> rightMeter, int dataScope)
{
    auto left = createSender(address, QStringLiteral("left"), LeftSide, socketKind, nameSource,
                             std::move(leftMeter), dataScope);
    auto right = createSender(address, QStringLiteral("right"), RightSide, socketKind, nameSource,
                              std::move(rightMeter), dataScope);
    return std::make_unique<AudioSource>(std::move(left), std::move(right));
}

std::unique_ptr<ILcrAudioSource> AudioSourceFactory::createLcrSource(
    const QString &address, int socketKind, OrvennaCore::IInternalSocketInfo *nameSource,
    std::shared_ptr<OrvennaCore::IMeter> leftMeter, std::shared_ptr<OrvennaCore::IMeter> rightMeter,
    std::shared_ptr<OrvennaCore::IMeter> centreMeter, int dataScope)
{
    auto left = createSender(address, QStringLiteral("left"), LeftSide, socketKind, nameSource,
                             std::move(leftMeter), dataScope);
    auto right = createSender(address, QStringLiteral("right"), RightSide, socketKind, nameSource,
                              std::move(rightMeter), dataScope);
    // The path uses the spelling center while the constant is CentreSide; with address /a the
    // joined parts are /a and center.
    auto centre = createSender(address, QStringLiteral("center"), CentreSide, socketKind, nameSource,
                               std::move(centreMeter), dataScope);
    return std::make_unique<LcrSource>(std::move(left), std::move(right), std::move(centre));
}

} // namespace Orvenna::Core
