/*
 * Declares the factory for stereo and three-sided receivers, both built from sockets of one shared
 * socket factory.
 */
#pragma once

#include "assembly/channels/IAudioReceiverFactory.h"

namespace Orvenna::Core {
class ILocalSocketFactory;
}

namespace OrvennaCore {

class AudioReceiverFactory : public IAudioReceiverFactory
{
    Q_OBJECT
public:
    explicit AudioReceiverFactory(std::shared_ptr<Orvenna::Core::ILocalSocketFactory> socketFactory,
                                  QObject *parent = nullptr);

    // Address and socket kind come first, then the name source and data scope that both sides
    // share, then one meter per side.
    IAudioReceiver *createStereoReceiver(const QString &address, int socketKind,
                                         IInternalSocketInfo *nameSource, int dataScope,
                                         std::shared_ptr<IMeter> leftMeter,
                                         std::shared_ptr<IMeter> rightMeter, QObject *parent) override;
    // The centre meter comes last, as the centre socket does in the LCRReceiver constructor.
    LCRReceiver *createLcrReceiver(const QString &address, int socketKind, IInternalSocketInfo *nameSource,
                                   int dataScope, std::shared_ptr<IMeter> leftMeter,
                                   std::shared_ptr<IMeter> rightMeter, std::shared_ptr<IMeter> centreMeter,
                                   QObject *parent) override;

private:
    const std::shared_ptr<Orvenna::Core::ILocalSocketFactory> m_socketFactory;
};

} // namespace OrvennaCore
