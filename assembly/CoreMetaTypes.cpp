/*
 * Registers the core's enumerations, value types and object pointers with Qt's meta-type system,
 * so that signals carrying them can go through queued connections. Each registration pairs a C++
 * type with a fully qualified name, because Qt can look up a queued signal's argument types by the
 * names in its declaration. The list of names is written out separately and is not read by the
 * registration. Registration has to run before queued connections rely on these names.
 */
#include "assembly/CoreMetaTypes.h"

#include "assembly/console/NotificationCenter.h"

#include "engine/messages/ConsoleMessage.h"
#include "engine/messages/EngineMessageMetaTypes.h"

#include "assembly/macros/IMacro.h"
#include "assembly/session/ISession.h"

#include "model/ModelTypes.h"
#include "model/blocks/AutomixerTypes.h"
#include "model/blocks/IChannelBusSend.h"
#include "model/blocks/IDynamicsProcessor.h"
#include "model/blocks/IEqualiser.h"
#include "model/blocks/IEqualiserBand.h"
#include "model/blocks/IGraphicEqualiser.h"
#include "model/blocks/IInput.h"
#include "model/blocks/IInsert.h"
#include "model/blocks/IKeyedDynamics.h"
#include "model/blocks/IKeyedDynamicsMode.h"
#include "model/blocks/IMatrixInput.h"
#include "model/blocks/IMultiBandDynamics.h"
#include "model/blocks/IMultiBandDynamicsMode.h"
#include "model/blocks/IOutput.h"
#include "model/blocks/IValvix.h"
#include "model/blocks/InputPolarity.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IControlGroupChannel.h"
#include "model/channels/IInputChannel.h"
#include "model/channels/ISoloChannel.h"
#include "model/copy/ICopyableControlGroupChannel.h"
#include "model/effects/DelayUnit.h"
#include "model/effects/IEffect.h"
#include "model/io/ISenderSocket.h"
#include "model/io/SampleRate.h"
#include "model/io/SyncSourceOption.h"
#include "model/io/WrexaCardModes.h"
#include "model/records/ISnapshotDataList.h"

#include "pluginhost/interface/InterfaceTypes.h"

#include <QMetaType>

#include <chrono>
#include <memory>

namespace OrvennaCore {

namespace {

// Enumerations of the engine and card sides that the model only passes on:
// registered by name as their 4-byte underlying type.
template <typename Type> void registerAs(const char *name)
{
    // The compiler checks that Type exists, but nothing checks the string against it: a misspelt
    // name would be registered without complaint and leave the intended one unknown.
    qRegisterMetaType<Type>(name);
}

void registerEnumeration(const char *name)
{
    // The name becomes an alias of int, so looking it up yields the plain int type and not a type
    // of its own.
    qRegisterMetaType<int>(name);
}

} // namespace

// Follows the order of the calls in registerCoreMetaTypes, from the first one down to
// KlangUsbLogWriteResult. The registrations after that, beginning with the name SoloBusType, have
// no entry here. The two are matched by hand, so a type added, renamed or moved in that range
// needs the same change in both places.
QStringList coreMetaTypeNames()
{
    return {"std::chrono::milliseconds",
            "Orvenna::Core::SampleRate",
            "Orvenna::SyncSourceOption",
            "OrvennaCore::ChannelType",
            "OrvennaCore::DynamicsProcessorType",
            "OrvennaCore::MultiBandDynamicsMode",
            "OrvennaCore::KeyedDynamicsMode",
            "OrvennaCore::ChannelBusSendPosition",
            "OrvennaCore::BusMode",
            "OrvennaCore::EqualiserBandType",
            "Orvenna::Core::EqualiserBandDynamicsMode",
            "OrvennaCore::EffectType",
            "OrvennaCore::InputPolarity",
            "Orvenna::Core::ConsoleLimitType",
            "OrvennaCore::SoloBus",
            "OrvennaCore::GangingMode",
            "OrvennaCore::ControlGroupControlMode",
            "Orvenna::Core::EqDynamicsOrder",
            "Orvenna::Core::PostProcessing::InsertMode",
            "Orvenna::Core::AutomixerMode",
            "Orvenna::Core::MixerType",
            "Orvenna::Core::AutomixerDevice",
            "Orvenna::Core::WrexaTarnakCardOperationMode",
            "Orvenna::Core::WrexaCardUpdateTarget",
            "Orvenna::Core::MadiTransmitMode",
            "Orvenna::Core::MadiPortMode",
            "Orvenna::Core::ChannelMode",
            "EMS::ConsoleMessage",
            "Orvenna::InterfaceChannelType",
            "Orvenna::InterfaceBusSendType",
            "Orvenna::InterfaceMultiBandDynamicsMode",
            "Orvenna::InterfaceKeyedDynamicsMode",
            "Orvenna::InterfaceEqualiserBandType",
            "Orvenna::InterfaceEqualiserBandDynamicsMode",
            "Orvenna::InterfaceInputPolarity",
            "Orvenna::InterfaceInsertType",
            "Orvenna::InterfaceMeterType",
            "EMS::ConsoleMessage::Parameter",
            "EMS::ConsoleMessage::AudioPort",
            "EMS::MeterMessageType",
            "EMS::EngineMessage",
            "Orvenna::Engine::AutomixerDevice",
            "Orvenna::Core::KlangUsbLogWriteResult"};
}

void registerCoreMetaTypes()
{
    // The standard library defines milliseconds as an alias of a duration template; the name
    // registered is the short spelling, as a signal would write it.
    registerAs<std::chrono::milliseconds>("std::chrono::milliseconds");
    registerAs<Orvenna::Core::SampleRate>("Orvenna::Core::SampleRate");
    registerAs<Orvenna::SyncSourceOption>("Orvenna::SyncSourceOption");
    // Inside this namespace ChannelType means OrvennaCore::ChannelType, yet the string needs the
    // full prefix, since Qt compares text and knows no enclosing namespace.
    registerAs<ChannelType>("OrvennaCore::ChannelType");
    registerAs<DynamicsProcessorType>("OrvennaCore::DynamicsProcessorType");
    // Orvenna::InterfaceMultiBandDynamicsMode further down is a separate type; registering one
    // does not cover the other.
    registerAs<MultiBandDynamicsMode>("OrvennaCore::MultiBandDynamicsMode");
    registerAs<KeyedDynamicsMode>("OrvennaCore::KeyedDynamicsMode");
    registerAs<ChannelBusSendPosition>("OrvennaCore::ChannelBusSendPosition");
    registerAs<BusMode>("OrvennaCore::BusMode");
    registerAs<EqualiserBandType>("OrvennaCore::EqualiserBandType");
    // This type lives in Orvenna::Core, unlike its neighbours from OrvennaCore. The two namespaces
    // differ only by the colons, so type and string must be checked together.
    registerAs<Orvenna::Core::EqualiserBandDynamicsMode>("Orvenna::Core::EqualiserBandDynamicsMode");
    registerAs<EffectType>("OrvennaCore::EffectType");
    registerAs<InputPolarity>("OrvennaCore::InputPolarity");
    registerAs<Orvenna::Core::ConsoleLimitType>("Orvenna::Core::ConsoleLimitType");
    // The solo signals carry SoloBusType and SoloMode: both are registered under their own
    // names too, so that they can be queued.
    registerAs<SoloBusType>("OrvennaCore::SoloBus");
    registerAs<GangingMode>("OrvennaCore::GangingMode");
    registerAs<ControlGroupControlMode>("OrvennaCore::ControlGroupControlMode");
    registerAs<Orvenna::Core::EqDynamicsOrder>("Orvenna::Core::EqDynamicsOrder");
    // The enumeration appears only in the string, so this call compiles without its definition.
    registerEnumeration("Orvenna::Core::PostProcessing::InsertMode");
    registerAs<Orvenna::Core::AutomixerMode>("Orvenna::Core::AutomixerMode");
    registerAs<Orvenna::Core::MixerType>("Orvenna::Core::MixerType");
    registerAs<Orvenna::Core::AutomixerDevice>("Orvenna::Core::AutomixerDevice");
    registerAs<Orvenna::Core::WrexaTarnakCardOperationMode>("Orvenna::Core::WrexaTarnakCardOperationMode");
    registerAs<Orvenna::Core::WrexaCardUpdateTarget>("Orvenna::Core::WrexaCardUpdateTarget");
    registerAs<Orvenna::Core::MadiTransmitMode>("Orvenna::Core::MadiTransmitMode");
    registerEnumeration("Orvenna::Core::MadiPortMode");
    registerAs<Orvenna::Core::ChannelMode>("Orvenna::Core::ChannelMode");
    // A queued signal carries a copy of the message, so this type has to stay copyable.
    registerAs<EMS::ConsoleMessage>("EMS::ConsoleMessage");
    // The plug-in interface's enumerations, so that a console without a plug-in host queues them too.
    registerAs<Orvenna::InterfaceChannelType>("Orvenna::InterfaceChannelType");
    registerAs<Orvenna::InterfaceBusSendType>("Orvenna::InterfaceBusSendType");
    registerAs<Orvenna::InterfaceMultiBandDynamicsMode>("Orvenna::InterfaceMultiBandDynamicsMode");
    registerAs<Orvenna::InterfaceKeyedDynamicsMode>("Orvenna::InterfaceKeyedDynamicsMode");
    registerAs<Orvenna::InterfaceEqualiserBandType>("Orvenna::InterfaceEqualiserBandType");
    registerAs<Orvenna::InterfaceEqualiserBandDynamicsMode>("Orvenna::InterfaceEqualiserBandDynamicsMode");
    registerAs<Orvenna::InterfaceInputPolarity>("Orvenna::InterfaceInputPolarity");
    registerAs<Orvenna::InterfaceInsertType>("Orvenna::InterfaceInsertType");
    registerAs<Orvenna::InterfaceMeterType>("Orvenna::InterfaceMeterType");
    // The four EMS names that follow InterfaceMeterType in coreMetaTypeNames stand at the position
    // of this call.
    EMS::registerEngineMessageMetaTypes();
    // Not the same as Orvenna::Core::AutomixerDevice above: that name stands for the enumeration
    // itself, this one for int.
    registerEnumeration("Orvenna::Engine::AutomixerDevice");
    registerAs<Orvenna::Core::KlangUsbLogWriteResult>("Orvenna::Core::KlangUsbLogWriteResult");

    // The same C++ type as under the name SoloBus above. With both names registered, either
    // spelling resolves to it.
    registerAs<SoloBusType>("OrvennaCore::SoloBusType");
    registerAs<SoloMode>("OrvennaCore::SoloMode");

    // The other types the signals of the core carry, so that any of them can be queued.
    registerAs<DelayUnit>("OrvennaCore::DelayUnit");
    // A weak pointer does not keep the snapshot data alive while the signal waits in the queue, so
    // the receiver must lock it and handle null.
    registerAs<std::weak_ptr<ISnapshotData>>("std::weak_ptr<OrvennaCore::ISnapshotData>");
    // From here on the types are raw pointers. The queue copies the pointer and not the object, so
    // the object must still exist when the receiver runs.
    registerAs<Orvenna::Core::IControlGroupMember *>("Orvenna::Core::IControlGroupMember*");
    // The star is part of the name: a pointer and the type it points to are separate meta-types.
    registerAs<ISenderSocket *>("OrvennaCore::ISenderSocket*");
    registerAs<IMacro *>("OrvennaCore::IMacro*");
    registerAs<ISession *>("OrvennaCore::ISession*");
    // Each interface needs its own line, as registering one pointer type covers neither its base
    // classes nor its derived ones.
    registerAs<IInputChannel *>("OrvennaCore::IInputChannel*");
    registerAs<IBusChannel *>("OrvennaCore::IBusChannel*");
    registerAs<IControlGroupChannel *>("OrvennaCore::IControlGroupChannel*");
    registerAs<ISoloChannel *>("OrvennaCore::ISoloChannel*");
    registerAs<IChannelBusSend *>("OrvennaCore::IChannelBusSend*");
    registerAs<IDynamicsProcessor *>("OrvennaCore::IDynamicsProcessor*");
    registerAs<IEffect *>("OrvennaCore::IEffect*");
    registerAs<IEqualiser *>("OrvennaCore::IEqualiser*");
    registerAs<IEqualiserBand *>("OrvennaCore::IEqualiserBand*");
    registerAs<IGraphicEqualiser *>("OrvennaCore::IGraphicEqualiser*");
    registerAs<IInput *>("OrvennaCore::IInput*");
    registerAs<IInsert *>("OrvennaCore::IInsert*");
    registerAs<IKeyedDynamics *>("OrvennaCore::IKeyedDynamics*");
    registerAs<IMultiBandDynamics *>("OrvennaCore::IMultiBandDynamics*");
    registerAs<IMatrixInput *>("OrvennaCore::IMatrixInput*");
    registerAs<IOutput *>("OrvennaCore::IOutput*");
    registerAs<IValvix *>("OrvennaCore::IValvix*");
}

} // namespace OrvennaCore
