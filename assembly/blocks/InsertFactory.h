/*
 * Concrete insert factory that combines a receiver factory, a source factory and a meter factory.
 * It holds no state about inserts already made, so asking twice with the same builder gives two
 * separate objects.
 */
#pragma once

#include "assembly/blocks/IInsertFactory.h"

#include <memory>

namespace Orvenna::Core {
class IAudioSourceFactory;
}

namespace OrvennaCore {

class IAudioReceiverFactory;
class IMeterFactory;

class InsertFactory : public IInsertFactory
{
    Q_OBJECT
public:
    InsertFactory(IAudioReceiverFactory *receiverFactory,
                  std::shared_ptr<Orvenna::Core::IAudioSourceFactory> sourceFactory,
                  std::shared_ptr<IMeterFactory> meterFactory, QObject *parent = nullptr);

    IInsert *createInsert(IConsoleState *consoleState, IInsertOscAddressBuilder *builder,
                          quint16 channelNumber, ChannelType channelType, IInternalSocketInfo *nameSource,
                          QObject *parent) override;

private:
    // A raw pointer that is not deleted here, so the receiver factory must outlive this one; the
    // other two are kept alive by shared ownership.
    IAudioReceiverFactory *const m_receiverFactory;
    const std::shared_ptr<Orvenna::Core::IAudioSourceFactory> m_sourceFactory;
    const std::shared_ptr<IMeterFactory> m_meterFactory;
};

} // namespace OrvennaCore
