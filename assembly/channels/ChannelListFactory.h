/*
 * Declares the factory that makes whole lists of channels, with one method for each list and no
 * state that changes between calls.
 */
#pragma once

#include "assembly/channels/IChannelListFactory.h"

namespace Orvenna::Core {
class IConsoleSettings;
}

namespace OrvennaCore {

class IBusRepository;
class IChannelFactory;
class IOscAddressBuilderFactory;

// Makes the channels of one session: counts from the settings, buses from the repository.
class ChannelListFactory : public IChannelListFactory
{
public:
    ChannelListFactory(IOscAddressBuilderFactory *builderFactory,
                       std::shared_ptr<Orvenna::Core::IConsoleSettings> consoleSettings,
                       IChannelFactory *channelFactory, std::shared_ptr<IBusRepository> busRepository);

    // The parent goes to the channels, while the address builders belong to a temporary owner that
    // ends with the call.
    QVector<IInputChannel *> createInputChannels(IConsoleState *consoleState,
                                                 std::shared_ptr<Orvenna::Core::IAutomixer> &automixer,
                                                 QObject *parent) override;
    // Yields the bus channels and the master channel together, because one walk over the buses
    // finds both.
    BusChannelSet createBusChannels(IConsoleState *consoleState, QObject *parent) override;
    QVector<IControlGroupChannel *> createControlGroupChannels(IConsoleState *consoleState,
                                                               QObject *parent) override;
    // The same watched channels are given to each solo channel, so they have to exist before this
    // is called.
    QVector<ISoloChannel *> createSoloChannels(IConsoleState *consoleState,
                                               const std::vector<IChannel *> &watchedChannels,
                                               QObject *parent) override;
    QVector<IBusChannel *> createMatrixChannels(IConsoleState *consoleState, QObject *parent) override;

private:
    // The two raw pointers are borrowed and must outlive this object; the shared ones are
    // co-owned.
    IOscAddressBuilderFactory *const m_builderFactory;
    const std::shared_ptr<Orvenna::Core::IConsoleSettings> m_consoleSettings;
    IChannelFactory *const m_channelFactory;
    const std::shared_ptr<IBusRepository> m_busRepository;
};

} // namespace OrvennaCore
