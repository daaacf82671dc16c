/*
 * Declares the concrete factory that turns an address builder, a number and a console state into a
 * ready channel. The public create methods override the interface, one for each channel kind, and
 * the three bus kinds meet in a private routine. What the factory holds is set at construction and
 * its pointers do not change afterwards, so the channels it makes share the same collaborators.
 */
#pragma once

#include "assembly/channels/IChannelFactory.h"

#include "model/ModelTypes.h"

#include <memory>

namespace Orvenna::Core {
class IConsoleSettings;
class IEqualiserFactory;
class IPannerFactory;
} // namespace Orvenna::Core

namespace OrvennaCore {

class ChannelInternalSocketInfo;
class IAudioReceiverFactory;
class IChannelBusSendsAndMembers;
class IChannelBusSendsAndMembersFactory;
class IDynamicsFactory;
class IGangControllerFactory;
class IInputFactory;
class IInsertFactory;
class IMeterFactory;
class IOutputFactory;
class IScopeFactory;
class IScopeManager;
class ISoloController;
class IValvixFactory;

// Keeps no list of the channels it has made: a caller gets each one as the return value, and
// others learn of it through the created signals.
class ChannelFactory : public IChannelFactory
{
    Q_OBJECT
public:
    ChannelFactory(IInputFactory *inputFactory, IValvixFactory *valvixFactory, IOutputFactory *outputFactory,
                   IInsertFactory *insertFactory, Orvenna::Core::IEqualiserFactory *equaliserFactory,
                   IDynamicsFactory *dynamicsFactory,
                   std::shared_ptr<Orvenna::Core::IPannerFactory> pannerFactory,
                   IAudioReceiverFactory *audioReceiverFactory,
                   std::shared_ptr<IChannelBusSendsAndMembersFactory> sendsAndMembersFactory,
                   std::shared_ptr<IScopeFactory> scopeFactory, ISoloController *soloController,
                   std::shared_ptr<IScopeManager> scopeManager,
                   std::shared_ptr<IGangControllerFactory> gangControllerFactory,
                   std::shared_ptr<IMeterFactory> meterFactory,
                   std::shared_ptr<Orvenna::Core::IConsoleSettings> consoleSettings,
                   QObject *parent = nullptr);

    // Returns null for a null builder. The automixer is taken by reference and passed on to the
    // new channel.
    IInputChannel *createInputChannel(IChannelOscAddressBuilder *builder, quint16 number,
                                      IConsoleState *consoleState,
                                      std::shared_ptr<Orvenna::Core::IAutomixer> &automixer,
                                      QObject *parent) override;
    IBusChannel *createBusChannel(IChannelOscAddressBuilder *builder, quint16 number, IBus *bus,
                                  IConsoleState *consoleState, QObject *parent) override;
    // Does not use the builder.
    IControlGroupChannel *createControlGroupChannel(IChannelOscAddressBuilder *builder, quint16 number,
                                                    IConsoleState *consoleState, QObject *parent) override;
    // Also sets the solo controller's alternative source, so making a master channel has an effect
    // beyond the returned object.
    IBusChannel *createMasterChannel(IChannelOscAddressBuilder *builder, quint16 number, IBus *bus,
                                     IConsoleState *consoleState, QObject *parent) override;
    IBusChannel *createMatrixChannel(IChannelOscAddressBuilder *builder, quint16 number, IBus *bus,
                                     IConsoleState *consoleState, QObject *parent) override;
    // Pass true for first on the one channel that the solo controller is to be given; the others
    // are built the same way but not registered.
    ISoloChannel *createSoloChannel(ISoloChannelOscAddressBuilder *builder, quint16 number,
                                    IConsoleState *consoleState, int soloBus,
                                    const std::vector<IChannel *> &watchedChannels, bool first,
                                    QObject *parent) override;

private:
    // Bus, master and matrix channels share one assembly.
    IBusChannel *createBusKindChannel(ChannelType type, IChannelOscAddressBuilder *builder, quint16 number,
                                      IBus *bus, IConsoleState *consoleState, QObject *parent);
    // Names every membership after the channel and keeps the name in step.
    static void initialiseMembers(IChannel *channel, const IChannelBusSendsAndMembers *sends);

    // Raw pointers among these members are borrowed and must outlive the factory's use of them;
    // the shared ones are co-owned. None can be pointed elsewhere after construction.
    IInputFactory *const m_inputFactory;
    IValvixFactory *const m_valvixFactory;
    IOutputFactory *const m_outputFactory;
    IInsertFactory *const m_insertFactory;
    Orvenna::Core::IEqualiserFactory *const m_equaliserFactory;
    IDynamicsFactory *const m_dynamicsFactory;
    const std::shared_ptr<Orvenna::Core::IPannerFactory> m_pannerFactory;
    IAudioReceiverFactory *const m_audioReceiverFactory;
    const std::shared_ptr<IChannelBusSendsAndMembersFactory> m_sendsAndMembersFactory;
    const std::shared_ptr<IScopeFactory> m_scopeFactory;
    // May be null; the steps that need it are then skipped.
    ISoloController *const m_soloController;
    const std::shared_ptr<IScopeManager> m_scopeManager;
    const std::shared_ptr<IGangControllerFactory> m_gangControllerFactory;
    const std::shared_ptr<IMeterFactory> m_meterFactory;
    // Read when a bus channel is built, for the number of bus channels.
    const std::shared_ptr<Orvenna::Core::IConsoleSettings> m_consoleSettings;
};

} // namespace OrvennaCore
