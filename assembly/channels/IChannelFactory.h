/*
 * Declares how single channels are put together. The caller chooses the number and the address
 * builder, the factory joins the blocks, and a signal hands the finished channel to listeners.
 * Bus, master and matrix channels share the result type IBusChannel and differ by the method that
 * makes them. A solo channel takes the channels it watches as a finished list, so those have to
 * exist before it.
 */
#pragma once

#include <QObject>

#include <memory>
#include <vector>

namespace Orvenna::Core {
class IAutomixer;
}

namespace OrvennaCore {

class IBus;
class IBusChannel;
class IChannel;
class IChannelOscAddressBuilder;
class IConsoleState;
class IControlGroupChannel;
class IInputChannel;
class ISoloChannel;
class ISoloChannelOscAddressBuilder;

// Assembles one channel from its blocks and announces it once it is complete.
class IChannelFactory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The automixer comes as a reference to the shared pointer, so an implementation can fill or
    // replace the caller's pointer as well as read it.
    virtual IInputChannel *createInputChannel(IChannelOscAddressBuilder *builder, quint16 number,
                                              IConsoleState *consoleState,
                                              std::shared_ptr<Orvenna::Core::IAutomixer> &automixer,
                                              QObject *parent) = 0;
    virtual IBusChannel *createBusChannel(IChannelOscAddressBuilder *builder, quint16 number, IBus *bus,
                                          IConsoleState *consoleState, QObject *parent) = 0;
    // The builder is not used: a control group has no address.
    virtual IControlGroupChannel *createControlGroupChannel(IChannelOscAddressBuilder *builder,
                                                            quint16 number, IConsoleState *consoleState,
                                                            QObject *parent) = 0;
    virtual IBusChannel *createMasterChannel(IChannelOscAddressBuilder *builder, quint16 number, IBus *bus,
                                             IConsoleState *consoleState, QObject *parent) = 0;
    virtual IBusChannel *createMatrixChannel(IChannelOscAddressBuilder *builder, quint16 number, IBus *bus,
                                             IConsoleState *consoleState, QObject *parent) = 0;
    // soloBus is 1 or 2; only the first solo channel is registered with the solo controller.
    virtual ISoloChannel *createSoloChannel(ISoloChannelOscAddressBuilder *builder, quint16 number,
                                            IConsoleState *consoleState, int soloBus,
                                            const std::vector<IChannel *> &watchedChannels, bool first,
                                            QObject *parent) = 0;

signals:
    void inputChannelCreated(OrvennaCore::IInputChannel *channel);
    // The signal carries just the channel; a listener that treats master or matrix channels
    // differently has to find that out from the channel.
    void busChannelCreated(OrvennaCore::IBusChannel *channel);
    void soloChannelCreated(OrvennaCore::ISoloChannel *channel);
    void controlGroupChannelCreated(OrvennaCore::IControlGroupChannel *channel);
};

} // namespace OrvennaCore
