/*
 * Creates one insert of a channel as a pair of audio ends: a receiver for the return and a source
 * for the send. The builder's insert index selects the insert type, socket kind and data scope,
 * and the channel type selects LCR or stereo ends. Both ends are then handed to a new Insert,
 * which is announced by signal.
 */
#include "assembly/blocks/InsertFactory.h"

#include "assembly/channels/IAudioReceiverFactory.h"
#include "assembly/channels/IAudioSourceFactory.h"
#include "assembly/console/InternalSockets.h"

#include "model/CoreLog.h"
#include "model/addresses/IInsertOscAddressBuilder.h"
#include "model/blocks/Insert.h"
#include "model/channels/IAudioSource.h"
#include "model/channels/LCRReceiver.h"
#include "model/meters/IMeterFactory.h"

#include <QtDebug>

namespace OrvennaCore {

InsertFactory::InsertFactory(IAudioReceiverFactory *receiverFactory,
                             std::shared_ptr<Orvenna::Core::IAudioSourceFactory> sourceFactory,
                             std::shared_ptr<IMeterFactory> meterFactory, QObject *parent)
    : IInsertFactory(parent), m_receiverFactory(receiverFactory), m_sourceFactory(std::move(sourceFactory)),
      m_meterFactory(std::move(meterFactory))
{}

IInsert *InsertFactory::createInsert(IConsoleState *consoleState, IInsertOscAddressBuilder *builder,
                                     quint16 channelNumber, ChannelType channelType,
                                     IInternalSocketInfo *nameSource, QObject *parent)
{
    if (!builder)
        return nullptr;
    const QString address = builder->address();
    const quint8 index = builder->insertIndex();
    int insertType = 0;
    int socketKind = 0;
    // This is the default scope for the channel type; inserts 0 and 1 keep it.
    int dataScope = InternalSockets::blockDataScope(channelType);
    switch (index) {
    case 0:
        insertType = 0;
        socketKind = InternalSockets::PreInsertKind;
        break;
    case 1:
        insertType = 1;
        socketKind = InternalSockets::PostInsertKind;
        break;
    case 2:
        insertType = 2;
        socketKind = InternalSockets::RecordingInsertKind;
        // Insert 2 replaces the channel's scope with SessionOnly. The value reaches the receiver,
        // the source and the Insert alike, so the three agree.
        dataScope = SessionOnly;
        break;
    // An unknown index, such as 3, leaves before any audio end is made, so nothing has to be
    // undone and no signal is sent.
    default:
        qCCritical(coreLog, "createInsert Unhandled insert ID");
        return nullptr;
    }

    // The return listens on the leaf address while the send uses the insert's own address. Without
    // a leaf builder both fall back to the same address.
    IOscAddressBuilder *leaf = builder->createInsertLeafBuilder();
    const QString returnAddress = leaf ? leaf->address() : address;
    IAudioReceiver *returnReceiver = nullptr;
    std::unique_ptr<Orvenna::Core::IAudioSource> sendSource;
    // The master needs three sides and therefore three meters, other channels two. Each side gets
    // the factory's nullMeter(), so no meter address is involved here.
    if (channelType == MasterChannelType) {
        returnReceiver = m_receiverFactory->createLcrReceiver(
            returnAddress, socketKind, nameSource, dataScope, m_meterFactory->nullMeter(),
            m_meterFactory->nullMeter(), m_meterFactory->nullMeter(), parent);
        sendSource = m_sourceFactory->createLcrSource(
            address, socketKind, nameSource, m_meterFactory->nullMeter(), m_meterFactory->nullMeter(),
            m_meterFactory->nullMeter(), dataScope);
    } else {
        returnReceiver = m_receiverFactory->createStereoReceiver(returnAddress, socketKind, nameSource,
                                                                 dataScope, m_meterFactory->nullMeter(),
                                                                 m_meterFactory->nullMeter(), parent);
        sendSource =
            m_sourceFactory->createStereoSource(address, socketKind, nameSource, m_meterFactory->nullMeter(),
                                                m_meterFactory->nullMeter(), dataScope);
    }
    // Ownership differs between the two ends: the receiver was created with the caller's parent
    // and is passed as a raw pointer, while the source is moved in and sendSource is empty
    // afterwards.
    auto *insert = new Insert(consoleState, address, builder->number(), channelNumber, channelType,
                              insertType, index, dataScope, returnReceiver, std::move(sendSource), parent);
    emit insertCreated(insert);
    return insert;
}

} // namespace OrvennaCore
