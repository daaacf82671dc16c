/*
 * Declares the factory for stereo and three-sided audio sources. Both public methods use the
 * private createSender, which alone calls the shared socket factory, so a change to how senders
 * are made belongs there.
 */
#pragma once

#include "assembly/channels/IAudioSourceFactory.h"

namespace OrvennaCore {
class ISenderSocket;
}

namespace Orvenna::Core {

class ILocalSocketFactory;

class AudioSourceFactory : public IAudioSourceFactory
{
public:
    explicit AudioSourceFactory(std::shared_ptr<ILocalSocketFactory> socketFactory);

    // Meters are given left before right; both have the same type, so a swap would compile and put
    // each meter on the other side's socket.
    std::unique_ptr<IAudioSource> createStereoSource(const QString &address, int socketKind,
                                                     OrvennaCore::IInternalSocketInfo *nameSource,
                                                     std::shared_ptr<OrvennaCore::IMeter> leftMeter,
                                                     std::shared_ptr<OrvennaCore::IMeter> rightMeter,
                                                     int dataScope) override;
    // Returned as ILcrAudioSource, which callers such as OutputFactory store as a plain
    // IAudioSource.
    std::unique_ptr<ILcrAudioSource> createLcrSource(const QString &address, int socketKind,
                                                     OrvennaCore::IInternalSocketInfo *nameSource,
                                                     std::shared_ptr<OrvennaCore::IMeter> leftMeter,
                                                     std::shared_ptr<OrvennaCore::IMeter> rightMeter,
                                                     std::shared_ptr<OrvennaCore::IMeter> centreMeter,
                                                     int dataScope) override;

private:
    // Takes the meter by value, so callers can move theirs in without a reference count change.
    std::shared_ptr<OrvennaCore::ISenderSocket> createSender(const QString &address, const QString &side,
                                                             int sideBit, int socketKind,
                                                             OrvennaCore::IInternalSocketInfo *nameSource,
                                                             std::shared_ptr<OrvennaCore::IMeter> meter,
                                                             int dataScope);

    const std::shared_ptr<ILocalSocketFactory> m_socketFactory;
};

} // namespace Orvenna::Core
