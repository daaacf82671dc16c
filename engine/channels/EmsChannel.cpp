/*
 * Turns the console messages for one channel into calls on its strip modules and keeps the links
 * between inserts, equaliser and dynamics in order. The message type picks the module; type 0
 * changes the channel itself. Channel type, stereo flag and automix state live here and are set
 * before the modules and sends are told, so that a refresh reads the new state. Construction
 * builds and links the modules, while initialise posts the routes and sends that need the other
 * channels and is a separate, later step.
 */
#include "engine/channels/EmsChannel.h"

#include "engine/effects/DelayModule.h"
#include "engine/modules/BusSendModule.h"
#include "engine/modules/DynamicsModule.h"
#include "engine/modules/EqModule.h"
#include "engine/modules/FaderModule.h"
#include "engine/modules/FiltersModule.h"
#include "engine/modules/InputModule.h"
#include "engine/modules/InsertModule.h"
#include "engine/modules/OutputModule.h"
#include "engine/modules/PanModule.h"
#include "engine/modules/TubeModule.h"

#include "engine/link/IEngineMessageSender.h"

namespace EMS {

namespace {
constexpr int InputChannel = 1;
constexpr int MatrixOutputChannel = 4;
constexpr int SoloChannelType = 5;
constexpr quint16 NoBuss = 0xFFFF;
} // namespace

// The creation order matters: the equaliser needs the input's routes, dynamics the equaliser's,
// and the inserts need both the routes before them and the points after them. An input channel
// stores 0xFFFF as its bus number whatever the caller passes, since it is not a bus.
EmsChannel::EmsChannel(IMeterList *meterList, int channelType, quint8 stereo, quint16 consoleNumber,
                       quint16 engineChannel, quint16 bussNumber,
                       std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender, bool secondaryMaster,
                       QObject *parent)
    : QObject(parent), m_sender(sender), m_channelType(channelType), m_stereo(stereo),
      m_consoleNumber(consoleNumber), m_engineChannel(engineChannel),
      m_bussNumber(channelType == InputChannel ? NoBuss : bussNumber)
{
    m_input = new InputModule(meterList, secondaryMaster, stereo, engineChannel, consoleNumber, channelType,
                              sender, this);
    m_filters = new FiltersModule(sender, stereo, engineChannel, this);
    m_delay = new DelayModule(sender, stereo, engineChannel, this);
    m_tube = new TubeModule(sender, stereo, engineChannel, this);
    m_equaliser = new EqModule(meterList, stereo, engineChannel, consoleNumber, m_input->outputRoutes(),
                               secondaryMaster, sender, this);
    m_dynamics = new DynamicsModule(meterList, stereo, engineChannel, consoleNumber,
                                    m_equaliser->outputRoutes(), secondaryMaster, sender, this);
    m_fader = new FaderModule(stereo, engineChannel, sender, this);
    m_preInsert = new InsertModule(stereo, engineChannel, consoleNumber, channelType, m_input->outputRoutes(),
                                   m_equaliser->inputPoints(), sender, this);
    m_postInsert = new InsertModule(stereo, engineChannel, consoleNumber, channelType,
                                    m_dynamics->outputRoutes(), m_fader->inputPoints(), sender, this);
    // The pointer stays null on a solo bus, so every use of the bus sends tests it first.
    if (channelType != SoloChannelType)
        m_busSends = new BusSendModule(this);
    if (channelType == InputChannel)
        m_panner = new PanModule(sender, stereo, engineChannel, this);
    m_output = new OutputModule(meterList, secondaryMaster, stereo, engineChannel, consoleNumber, channelType,
                                sender, this);
    // Connected before the chain is first built, so that a route change raised during the build
    // already reaches the slot.
    connect(m_preInsert, &InsertModule::outputRouteChanged, this,
            &EmsChannel::preProcessingInsertOutputRouteChanged);
    rebuildSignalChain();
}

EmsChannel::~EmsChannel() = default;

// Messages of an unknown type are dropped. Bus sends take no route, and a channel without them
// ignores type 8.
void EmsChannel::processConsoleMessage(const ConsoleMessage &message, EngineRoute route)
{
    switch (message.type()) {
    case 0:
        processChannelParameter(message);
        break;
    case 1:
        m_input->processConsoleMessage(message, route);
        break;
    case 2:
        m_filters->processConsoleMessage(message, route);
        break;
    case 3:
        m_delay->processConsoleMessage(message, route);
        break;
    case 4:
        m_tube->processConsoleMessage(message, route);
        break;
    case 5:
        m_equaliser->processConsoleMessage(message, route);
        break;
    case 6:
        m_dynamics->processConsoleMessage(message, route);
        break;
    case 7:
        processInsert(message, route);
        break;
    case 8:
        if (m_busSends)
            m_busSends->processConsoleMessage(message);
        break;
    case 9:
        processPan(message, route);
        break;
    case 10:
        m_fader->processConsoleMessage(message, route);
        break;
    case 11:
        m_output->processConsoleMessage(message, route);
        break;
    default:
        break;
    }
}

void EmsChannel::processInsert(const ConsoleMessage &message, EngineRoute route)
{
    switch (message.subIndex()) {
    case 0:
        m_preInsert->processConsoleMessage(message, route);
        break;
    case 1:
        m_postInsert->processConsoleMessage(message, route);
        break;
    // The recording insert belongs to the input module, not to either of the two insert modules.
    case 2:
        m_input->processRecordingInsert(message, route);
        break;
    default:
        break;
    }
}

void EmsChannel::processPan(const ConsoleMessage &message, EngineRoute route)
{
    constexpr quint8 LrmSendGain = 227;
    constexpr quint8 Pan = 35;
    // This gain arrives as a pan message but belongs to the bus sends, so it must return before
    // the panner or the output sees it.
    if (message.parameter() == LrmSendGain) {
        if (m_busSends)
            m_busSends->setLrmSendGain(message.floatValue(-150.0f, 10.0f));
        return;
    }
    if (m_panner)
        m_panner->processConsoleMessage(message, route);
    // Pan also sets the output's balance, and on a channel without a panner that is its whole
    // effect.
    if (message.parameter() == Pan)
        m_output->setBalance(message.floatValue(-1.0f, 1.0f));
}

void EmsChannel::processChannelParameter(const ConsoleMessage &message)
{
    switch (message.parameter()) {
    case 200: {
        // Just the two bus types, aux 2 and group 3, can be chosen here. The current type is
        // skipped, and setChannelType refuses the change on an input channel.
        const int busMode = message.intValue(0, 255);
        if ((busMode == 2 || busMode == 3) && busMode != m_channelType)
            setChannelType(busMode);
        break;
    }
    case 201: {
        const int value = message.intValue(-1, 2);
        // Any value other than 0 or 1 keeps the present flag, so the test below sees no change and
        // nothing is sent.
        const quint8 stereo = value == 0 || value == 1 ? quint8(value) : m_stereo;
        // A matrix output keeps the stereo flag it was built with.
        if (stereo != m_stereo && m_channelType != MatrixOutputChannel) {
            m_stereo = stereo;
            applyStereo();
        }
        break;
    }
    case 202:
        m_dynamicsFirst = message.boolValue();
        rebuildSignalChain();
        break;
    case 203: {
        const int active = message.intValue(-1, 2);
        // Values other than 0 and 1 are ignored; the sub-index carries the device number.
        if (active == 0 || active == 1)
            setAutomix(active, message.subIndex());
        break;
    }
    default:
        break;
    }
}

// An input has a panner and no bus number, both fixed at construction, so it can't turn into a bus
// or the reverse. The new type is stored before the sends are refreshed.
bool EmsChannel::setChannelType(int channelType)
{
    if (channelType == InputChannel || m_channelType == InputChannel)
        return false;
    m_channelType = channelType;
    m_input->setChannelType(channelType);
    m_output->setChannelType(channelType);
    refreshBusSends();
    return true;
}

void EmsChannel::setModulesStereo(quint8 stereo)
{
    m_input->setStereo(stereo);
    m_filters->setStereo(stereo);
    m_delay->setStereo(stereo);
    m_tube->setStereo(stereo);
    m_equaliser->setStereo(stereo);
    m_dynamics->setStereo(stereo);
    m_preInsert->setStereo(stereo);
    m_postInsert->setStereo(stereo);
    if (m_panner)
        m_panner->setStereo(stereo);
    m_fader->setStereo(stereo);
    // The qualified call runs the base class version, so the output stores the flag without any
    // further work of its own setStereo.
    m_output->EmsModule::setStereo(stereo);
}

void EmsChannel::applyStereo()
{
    // Stereo and automix exclude each other, so automix ends first. The guard in setAutomix lets
    // this through because it refuses just the value 1.
    if (m_stereo && m_automixActive)
        setAutomix(0, 0);
    setModulesStereo(m_stereo);
    // The sends are refreshed last, once every module has the new flag.
    refreshBusSends();
    m_fader->refreshSoloSends();
}

void EmsChannel::refreshBusSends()
{
    if (m_busSends)
        m_busSends->refresh();
}

// Refuses to switch automix on for a stereo channel; switching it off is accepted in either state.
// The solo sends are suspended while fader, output and post insert change over, then refreshed for
// the new state and finally resumed. Resuming before the refresh would bring them back with the
// old set-up.
void EmsChannel::setAutomix(int active, int device)
{
    if (m_stereo && active == 1)
        return;
    m_automixActive = active;
    m_fader->suspendSoloSends();
    refreshBusSends();
    if (m_panner)
        m_panner->setAutomix(active);
    m_fader->setAutomix(active);
    m_output->setAutomix(active);
    m_postInsert->setAutomix(active, device);
    m_fader->refreshSoloSends();
    m_fader->resumeSoloSends();
}

// Every channel but an input takes its signal from a summing result, so its input has to be routed
// there. A matrix output has one such leg, the others two: with engine channel 40 and bus number
// 8, channel 40 takes bus result 8 and channel 41 takes result 9. The solo sends are refreshed
// last, for all types.
void EmsChannel::initialise()
{
    m_dynamics->initialise();
    if (m_channelType >= 1 && m_channelType <= 3)
        refreshBusSends();
    if (m_channelType != InputChannel) {
        const bool matrix = m_channelType == MatrixOutputChannel;
        const quint8 resultModule = matrix ? EngineMessage::MatResult : EngineMessage::BussResult;
        // The second leg is routed whatever the stereo flag says, so a later change to stereo
        // finds it in place.
        for (int leg = 0; leg < (matrix ? 1 : 2); ++leg) {
            EngineMessage out(quint16(m_engineChannel + leg), 0, EngineMessage::Input, 0, true);
            out.setPayload(quint64(Route::make(quint16(m_bussNumber + leg), 0, resultModule, Point::Output)));
            postFrame(out);
        }
    }
    m_fader->refreshSoloSends();
}

// Without a sender the frame is dropped silently.
void EmsChannel::postFrame(const EngineMessage &frame) const
{
    if (m_sender)
        m_sender->post(frame);
}

// Relinks the two processing stages between the inserts. The old links are cleared first, so that
// none survives from the previous order. The new ones are then made along the signal path, because
// each module's output routes are read after its own source is set. The post insert's destination
// is untouched: it was given the fader at construction and that holds in both orders.
void EmsChannel::rebuildSignalChain()
{
    m_preInsert->setDestination({});
    m_equaliser->setSource({});
    m_dynamics->setSource({});
    m_postInsert->setSource({});
    if (!m_dynamicsFirst) {
        m_preInsert->setDestination(m_equaliser->inputPoints());
        m_equaliser->setSource(m_preInsert->outputRoutes());
        m_dynamics->setSource(m_equaliser->outputRoutes());
        m_postInsert->setSource(m_dynamics->outputRoutes());
    } else {
        m_preInsert->setDestination(m_dynamics->inputPoints());
        m_dynamics->setSource(m_preInsert->outputRoutes());
        m_equaliser->setSource(m_dynamics->outputRoutes());
        m_postInsert->setSource(m_equaliser->outputRoutes());
    }
}

// The stage right after the pre insert is the only one that reads its routes, and m_dynamicsFirst
// tells which one that is. The links further down stay valid.
void EmsChannel::preProcessingInsertOutputRouteChanged()
{
    if (m_dynamicsFirst)
        m_dynamics->setSource(m_preInsert->outputRoutes());
    else
        m_equaliser->setSource(m_preInsert->outputRoutes());
}

// Parameter 161 selects the second leg throughout: on engine channel 12 it gives 13, other
// parameters normally 12. The message type then decides the module and point.
EngineRoute EmsChannel::routeForAddress(const ConsoleMessage &message) const
{
    const bool secondLeg = message.parameter() == 161;
    const quint16 leg0 = m_engineChannel;
    const quint16 leg1 = quint16(m_engineChannel + 1);
    switch (message.type()) {
    case 7: {
        if (message.subIndex() == 2)
            return m_input->sourceRoute(secondLeg ? 1 : 0);
        quint8 module = 0;
        if (message.subIndex() <= 1) {
            const InsertModule *insert = message.subIndex() == 0 ? m_preInsert : m_postInsert;
            // An insert address stands for the signal entering the insert, so the module is read
            // from the insert's current source and follows the processing order.
            module = Route::module(insert->sourceRoutes().leg0);
        }
        return Route::make(secondLeg ? leg1 : leg0, 0, module, Point::Output);
    }
    case 11: {
        const quint8 point = m_output->tapPoint();
        // With automix active the final output point lies on the second leg, even for a mono
        // channel; earlier tap points stay on the first.
        const bool useLeg1 = secondLeg || (point == Point::Output && m_automixActive);
        return Route::make(useLeg1 ? leg1 : leg0, message.subIndex(), EngineMessage::Fader, point);
    }
    default: {
        // For the remaining types parameter 1 names the second leg as well.
        const bool useLeg1 = secondLeg || message.parameter() == 1;
        return Route::make(useLeg1 ? leg1 : leg0, message.subIndex(),
                           EmsModule::engineModuleForBlock(message.type()), Point::Output);
    }
    }
}

} // namespace EMS
