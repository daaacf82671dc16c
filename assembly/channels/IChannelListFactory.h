#pragma once

#include <QVector>

#include <memory>
#include <vector>

class QObject;

namespace Orvenna::Core {
class IAutomixer;
}

namespace OrvennaCore {

class IBusChannel;
class IChannel;
class IConsoleState;
class IControlGroupChannel;
class IInputChannel;
class ISoloChannel;

// The aux/group bus channels in bus-repository order and the master channel (null without a master bus).
struct BusChannelSet
{
    QVector<IBusChannel *> busChannels;
    IBusChannel *masterChannel = nullptr;
};

// Decides how many channels of each kind exist, their numbers and their address builders.
class IChannelListFactory
{
public:
    virtual ~IChannelListFactory() = default;

    virtual QVector<IInputChannel *>
    createInputChannels(IConsoleState *consoleState, std::shared_ptr<Orvenna::Core::IAutomixer> &automixer,
                        QObject *parent) = 0;
    virtual BusChannelSet createBusChannels(IConsoleState *consoleState, QObject *parent) = 0;
    virtual QVector<IControlGroupChannel *> createControlGroupChannels(IConsoleState *consoleState,
                                                                       QObject *parent) = 0;
    virtual QVector<ISoloChannel *> createSoloChannels(IConsoleState *consoleState,
                                                       const std::vector<IChannel *> &watchedChannels,
                                                       QObject *parent) = 0;
    virtual QVector<IBusChannel *> createMatrixChannels(IConsoleState *consoleState, QObject *parent) = 0;
};

} // namespace OrvennaCore
