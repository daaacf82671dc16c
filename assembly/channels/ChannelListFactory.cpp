/*
 * Builds the channel lists of a session by looping over counts or buses and asking the channel
 * factory for one channel at a time. Input, control group and solo channels are counted by the
 * console settings, while bus, master and matrix channels follow the buses in the repository. Each
 * step makes an address builder, passes it on with a number, and keeps the result if it is not
 * null. A missing collaborator gives an empty result instead of an error.
 */
#include "assembly/channels/ChannelListFactory.h"

#include "assembly/blocks/IOscAddressBuilderFactory.h"
#include "assembly/channels/IBusRepository.h"
#include "assembly/channels/IChannelFactory.h"

#include "model/IConsoleSettings.h"
#include "model/channels/IBus.h"

#include <QObject>

namespace OrvennaCore {

// Every list operation makes its address builders under a scratch owner, so they are gone
// once the list is made; the channels keep only what they took from them.

ChannelListFactory::ChannelListFactory(IOscAddressBuilderFactory *builderFactory,
                                       std::shared_ptr<Orvenna::Core::IConsoleSettings> consoleSettings,
                                       IChannelFactory *channelFactory,
                                       std::shared_ptr<IBusRepository> busRepository)
    : m_builderFactory(builderFactory), m_consoleSettings(std::move(consoleSettings)),
      m_channelFactory(channelFactory), m_busRepository(std::move(busRepository))
{}

QVector<IInputChannel *> ChannelListFactory::createInputChannels(
    IConsoleState *consoleState, std::shared_ptr<Orvenna::Core::IAutomixer> &automixer, QObject *parent)
{
    QVector<IInputChannel *> channels;
    // An empty list can therefore mean a missing collaborator as well as a count of zero; the
    // caller cannot tell them apart.
    if (!m_builderFactory || !m_channelFactory || !m_consoleSettings)
        return channels;
    QObject builders;
    // Numbers start at 1, so a count of 3 gives 1, 2 and 3. A channel that comes back null is left
    // out, and later entries move up, so a position in the list need not be the number minus one.
    for (quint32 n = 1; n <= m_consoleSettings->inputChannelCount(); ++n) {
        auto *builder = m_builderFactory->createInputChannelBuilder(&builders);
        if (auto *channel =
                m_channelFactory->createInputChannel(builder, quint16(n), consoleState, automixer, parent))
            channels.append(channel);
    }
    return channels;
}

BusChannelSet ChannelListFactory::createBusChannels(IConsoleState *consoleState, QObject *parent)
{
    BusChannelSet set;
    if (!m_builderFactory || !m_channelFactory || !m_busRepository)
        return set;
    QObject builders;
    // A copy: making a channel must not disturb the walk.
    const QVector<IBus *> buses = m_busRepository->buses();
    for (IBus *bus : buses) {
        if (!bus)
            continue;
        // Bus numbers count from 0 and channel numbers from 1: bus 0 gets channel 1.
        const auto number = quint16(bus->busNumber() + 1);
        // Other bus kinds are passed over here; matrix buses have their own list in the repository
        // and their own method below.
        switch (bus->busKind()) {
        case AuxOrGroupBusKind:
            if (auto *channel = m_channelFactory->createBusChannel(
                    m_builderFactory->createBusChannelBuilder(&builders), number, bus, consoleState, parent))
                set.busChannels.append(channel);
            break;
        case MasterBusKind:
            // Stored without a null test, unlike the list entries, so users of the set have to
            // allow for a missing master channel.
            set.masterChannel = m_channelFactory->createMasterChannel(
                m_builderFactory->createMasterChannelBuilder(&builders), number, bus, consoleState, parent);
            break;
        default:
            break;
        }
    }
    return set;
}

QVector<IControlGroupChannel *> ChannelListFactory::createControlGroupChannels(IConsoleState *consoleState,
                                                                               QObject *parent)
{
    QVector<IControlGroupChannel *> channels;
    if (!m_builderFactory || !m_channelFactory || !m_consoleSettings)
        return channels;
    QObject builders;
    // Control groups are numbered from 0, unlike input and solo channels: a count of 3 gives 0, 1
    // and 2.
    for (quint32 n = 0; n < m_consoleSettings->controlGroupCount(); ++n) {
        auto *builder = m_builderFactory->createControlGroupChannelBuilder(&builders);
        if (auto *channel =
                m_channelFactory->createControlGroupChannel(builder, quint16(n), consoleState, parent))
            channels.append(channel);
    }
    return channels;
}

QVector<ISoloChannel *> ChannelListFactory::createSoloChannels(IConsoleState *consoleState,
                                                               const std::vector<IChannel *> &watchedChannels,
                                                               QObject *parent)
{
    QVector<ISoloChannel *> channels;
    if (!m_builderFactory || !m_channelFactory || !m_consoleSettings)
        return channels;
    QObject builders;
    for (quint32 n = 1; n <= m_consoleSettings->soloChannelCount(); ++n) {
        auto *builder = m_builderFactory->createSoloChannelBuilder(&builders);
        // The first solo channel gets bus 1 and the rest share bus 2, so three channels get 1, 2
        // and 2. The first is also the one flagged for the solo controller.
        const int soloBus = n == 1 ? 1 : 2;
        if (auto *channel = m_channelFactory->createSoloChannel(builder, quint16(n), consoleState, soloBus,
                                                                watchedChannels, n == 1, parent))
            channels.append(channel);
    }
    return channels;
}

// Needs the bus repository but not the settings, since the number of channels follows from the
// matrix buses. Null buses are skipped, and numbering adds 1 to the bus number as for the other
// buses.
QVector<IBusChannel *> ChannelListFactory::createMatrixChannels(IConsoleState *consoleState, QObject *parent)
{
    QVector<IBusChannel *> channels;
    if (!m_builderFactory || !m_channelFactory || !m_busRepository)
        return channels;
    QObject builders;
    const QVector<IBus *> buses = m_busRepository->matrixBuses();
    for (IBus *bus : buses) {
        if (!bus)
            continue;
        if (auto *channel = m_channelFactory->createMatrixChannel(
                m_builderFactory->createMatrixChannelBuilder(&builders), quint16(bus->busNumber() + 1), bus,
                consoleState, parent))
            channels.append(channel);
    }
    return channels;
}

} // namespace OrvennaCore
