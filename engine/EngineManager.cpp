/*
 * Translates between the console's messages and those of the audio engine, in both directions.
 * Construction connects the messenger, builds the channels, matrix modules and effect slots from
 * the settings, starts the messenger and then boots, since the boot steps work on all of these.
 * Console messages are dispatched by kind to the object that owns the entity, and a value holding
 * a source path is first resolved to an engine route. Replies enter through one slot that feeds
 * the meter list, sample rates, code dates and card-slot serial data. Two timers started at boot
 * poll for the dates and rates.
 */
#include "engine/EngineManager.h"

#include "engine/MeterList.h"
#include "engine/OscAddressDictionary.h"
#include "engine/channels/ConsoleBusChannel.h"
#include "engine/channels/ConsoleChannel.h"
#include "engine/channels/ConsoleMasterChannel.h"
#include "engine/channels/GraphicEqs.h"
#include "engine/channels/HeadphoneMonitor.h"
#include "engine/channels/NoSoloSource.h"
#include "engine/channels/SoloChannel.h"
#include "engine/channels/SpectrumAnalyser.h"
#include "engine/effects/EffectSlot.h"
#include "engine/link/EngineMessenger.h"
#include "engine/link/IEngineSendBuffer.h"
#include "engine/modules/MatrixModule.h"

#include "engine/messages/EngineLog.h"
#include "io/common/IWrexaController.h"
#include "model/IEngineSettings.h"
#include "model/ILogger.h"

#include <QDebug>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace EMS {

namespace {

// A port's position here is also its index into m_sampleRates, so the two must agree in length and
// order; port 20, for example, uses entry 3.
constexpr std::array<quint16, 7> sampleRatePorts = {0, 1, 2, 20, 21, 32, 33};
constexpr int CodeDateIntervalMs = 500;
constexpr int SampleRateIntervalMs = 1000;
// The engine's time after a cold boot before its I/O module is reset.
constexpr unsigned long ColdBootPauseMs = 100;

// Each nibble holds one decimal digit: 0x27 gives 2 * 10 + 7 = 27.
int bcd(quint8 byte)
{
    return (byte >> 4) * 10 + (byte & 0x0F);
}

// A date from three BCD bytes (day, month, year from 2000) at offset, when they are all present.
QDate bcdDate(const QByteArray &payload, int offset)
{
    // A payload that is too short gives a null date, which isValid() rejects, so polling goes on
    // until a longer reply comes.
    if (payload.size() < offset + 3)
        return {};
    // QDate takes year, month, day, the reverse of the byte order. Bytes that form no calendar
    // day, such as three zeros, give an invalid date.
    return QDate(2000 + bcd(quint8(payload.at(offset + 2))), bcd(quint8(payload.at(offset + 1))),
                 bcd(quint8(payload.at(offset))));
}

EngineMessage systemMessage(quint8 command, quint16 port, quint32 word, int type)
{
    EngineMessage::EngineHeader header;
    header.module = EngineMessage::System;
    header.parameter = command;
    header.portBandBuss = port;
    return EngineMessage(header, word, type, true);
}

// NaN never equals anything, itself included, so it is tested separately and counts as a change on
// either side.
bool differs(float stored, float value)
{
    return std::isnan(stored) || std::isnan(value) || stored != value;
}

} // namespace

EngineManager::EngineManager(bool warmBoot, std::shared_ptr<Common::ILogger> logger,
                             const Orvenna::Engine::IEngineSettings &settings,
                             std::shared_ptr<Orvenna::IWrexaController> cardSlotController,
                             std::shared_ptr<EngineMessenger> messenger)
    : m_messenger(std::move(messenger)), m_logger(std::move(logger)),
      m_cardSlotController(std::move(cardSlotController)), m_warmBoot(warmBoot),
      m_dictionary(std::make_shared<OscAddressDictionary>()),
      m_noSoloSource(std::make_shared<Orvenna::Engine::NoSoloSource>(m_messenger))
{
    // Connected before the messenger is started below, so that no reply arrives without a
    // listener. The messenger is shared and may outlive this object; Qt drops the connection when
    // either end is destroyed.
    connect(m_messenger.get(), &EngineMessenger::messageReceived, this, &EngineManager::receiveEngineMessage);
    m_meterList = std::make_unique<MeterList>(m_messenger, m_dictionary);
    connect(m_meterList.get(), &IMeterList::sendMeterData, this, &IEngineManager::meterDataAvailable);
    connect(m_meterList.get(), &IMeterList::resetMeter, this, &IEngineManager::resetMeter);
    connect(m_meterList.get(), &IMeterList::resetMeters, this, &IEngineManager::resetAllMeters);
    connect(&m_codeDateTimer, &QTimer::timeout, this, &EngineManager::requestCodeDates);
    connect(&m_sampleRateTimer, &QTimer::timeout, this, &EngineManager::requestSampleRates);
    // The settings are read only during this call and are not kept. The channels must exist before
    // boot() initialises them.
    buildChannels(settings);
    m_messenger->start();
    boot();
    registerIoMeters();
}

EngineManager::~EngineManager()
{
    // Only the polls end here; the meter stream and the messenger are shut down by stop().
    m_codeDateTimer.stop();
    m_sampleRateTimer.stop();
}

// Engine channel numbers go up in steps of two: inputs first, then buses, master and matrix
// outputs. With 48 inputs and 16 buses, the inputs take 0 to 94, the buses 96 to 126, the master
// 128, and the matrix outputs start at 132.
void EngineManager::buildChannels(const Orvenna::Engine::IEngineSettings &settings)
{
    const quint16 inputBase = settings.firstInputChannelNumber();
    const quint16 busBase = settings.firstBusChannelNumber();
    const quint16 masterNumber = settings.masterChannelNumber();
    const quint16 soloBase = settings.firstSoloChannelNumber();
    const quint16 masterBusIndex = settings.masterBusNumber();
    const int inputs = settings.inputChannelCount();
    const int buses = settings.busChannelCount();
    const int solos = settings.soloChannelCount();
    const int matrixOutputs = settings.matrixChannelCount();
    const int matrixModules = settings.matrixInputCount();
    IMeterList *meters = m_meterList.get();

    // Created first because each solo channel below is given it.
    m_headphoneMonitor = std::make_shared<HeadphoneMonitor>(m_messenger);
    // Only the first solo channel gets the no-solo source; the others get null.
    for (int j = 0; j < solos; ++j)
        m_soloChannels.push_back(std::make_unique<SoloChannel>(meters, quint16(j), quint16(soloBase + j),
                                                               m_messenger, m_headphoneMonitor,
                                                               j == 0 ? m_noSoloSource : nullptr));

    for (int k = 0; k < inputs; ++k)
        m_consoleChannels.push_back(std::make_unique<Orvenna::Engine::ConsoleChannel>(
            meters, 1, quint16(inputBase + k), quint16(2 * k), 0, m_messenger));
    std::vector<Orvenna::Engine::IBusMaster *> busMasters;
    for (int k = 0; k < buses; ++k) {
        // The fifth argument starts above the solos, at two per solo: with 2 solos, bus 0 gets 4
        // and bus 1 gets 6.
        auto bus = std::make_unique<Orvenna::Engine::ConsoleBusChannel>(
            meters, 2, quint16(busBase + k), quint16(2 * inputs + 2 * k), quint16(2 * solos + 2 * k),
            quint16(k), m_messenger);
        // The pointer is taken before the move empties bus. Moving hands over ownership but leaves
        // the object in place, so the pointer stays valid.
        busMasters.push_back(bus.get());
        m_consoleChannels.push_back(std::move(bus));
    }
    const auto masterChannel = quint16(2 * (inputs + buses));
    auto master = std::make_unique<Orvenna::Engine::ConsoleMasterChannel>(
        m_messenger, meters, masterNumber, masterBusIndex, masterChannel, quint16(2 * (solos + buses)));
    busMasters.push_back(master.get());
    m_consoleChannels.push_back(std::move(master));
    // Placed after the last bus master is known and before the matrix outputs are added: inputs,
    // buses and master are given bus sends, matrix outputs are not.
    for (const auto &channel : m_consoleChannels)
        channel->connectBusSends(busMasters);

    // The offset of 4 leaves the master two pairs of engine channels where the others have one.
    // Console numbers follow on directly from the master's.
    for (int k = 0; k < matrixOutputs; ++k)
        m_consoleChannels.push_back(std::make_unique<Orvenna::Engine::ConsoleChannel>(
            meters, 4, quint16(masterNumber + 1 + k), quint16(masterChannel + 4 + 2 * k), quint16(k),
            m_messenger));
    std::vector<Orvenna::Engine::ISoloBusMaster *> soloMasters;
    for (const auto &solo : m_soloChannels)
        soloMasters.push_back(solo.get());
    // Matrix outputs are included here, unlike in the bus send loop. Console numbers must be
    // unique, because a second insert under the same number would hide the earlier channel.
    for (const auto &channel : m_consoleChannels) {
        channel->connectSoloSends(soloMasters);
        m_channelsByNumber.insert(channel->number(), channel.get());
    }

    for (int k = 0; k < matrixModules; ++k)
        m_matrixModules.push_back(std::make_unique<MatrixModule>(m_messenger, quint16(k)));
    for (int k = 0; k < EffectSlotCount; ++k)
        m_effectSlots.push_back(std::make_unique<EffectSlot>(k, m_messenger, meters));
    m_graphicEqs = std::make_shared<GraphicEqs>(m_messenger, meters);
    m_analyser = std::make_shared<SpectrumAnalyser>(m_messenger, meters);
}

// Needs the channels built and the messenger started. Both kinds of boot set up the solo buses,
// the no-solo source and the meters; only a cold boot also resets the I/O module and initialises
// channels, effects and the headphone monitor.
void EngineManager::boot()
{
    m_messenger->sendBuffer()->setSequence(0);
    // Timeouts are delivered by the event loop, which this thread does not reach before boot()
    // returns, so no poll gets in between the boot messages, even during the sleep below.
    m_codeDateTimer.start(CodeDateIntervalMs);
    m_sampleRateTimer.start(SampleRateIntervalMs);
    if (m_warmBoot) {
        qCDebug(engineLog) << "EMS: Warm boot. Not initialising channels";
    } else {
        qCDebug(engineLog) << "EMS: Cold boot. Initialising all channels";
        QThread::msleep(ColdBootPauseMs);
        EngineMessage ioReset(0, 0, EngineMessage::IOmodule, 245, true);
        // setPayload is overloaded by type: the cast makes this an integer word, where the update
        // rate below is passed as a float.
        ioReset.setPayload(quint32(1));
        post(ioReset);
        post(systemMessage(37, 0, 0, EngineMessage::NoAckRequired));
        for (const auto &channel : m_consoleChannels)
            channel->initialise();
        for (const auto &slot : m_effectSlots)
            slot->start();
        // The monitor is handed plain pointers in solo order; m_soloChannels keeps the ownership.
        std::vector<SoloChannel *> soloBuses;
        for (const auto &solo : m_soloChannels)
            soloBuses.push_back(solo.get());
        m_headphoneMonitor->start(soloBuses);
    }
    for (const auto &solo : m_soloChannels)
        solo->initialiseBus();
    m_noSoloSource->start();
    EngineMessage updateRate(0, 0, EngineMessage::Meters, EngineMessage::UpdateRate, true);
    updateRate.setPayload(0.05f);
    post(updateRate);
    m_meterList->sendMeterSlots();
}

// Pairs the console address of each I/O meter with the engine route it is read from.
void EngineManager::registerIoMeters()
{
    constexpr int Io = ConsoleMessage::Io;
    // Both ends of the range count: add(10, Out, 20, 21) registers two meters and add(10, In, 0,
    // 23) registers 24.
    auto add = [this](quint32 ioType, quint8 parameter, int first, int last) {
        // The points look crossed because an input is metered where it leaves the I/O module and
        // an output where it enters it.
        const quint8 point =
            parameter == ConsoleMessage::InputMeterLeft ? Point::Output : Point::ModuleInputMeter;
        for (int index = first; index <= last; ++index)
            m_meterList->addMeter(
                ConsoleMessage(Io, quint16(index), ioType, 0, parameter, QVariant::fromValue(0u)),
                Route::make(quint16(index), quint16(ioType), EngineMessage::IOmodule, point));
    };
    constexpr quint8 In = ConsoleMessage::InputMeterLeft;
    constexpr quint8 Out = ConsoleMessage::OutputMeterLeft;
    add(10, In, 0, 23);
    add(10, Out, 0, 11);
    add(10, Out, 20, 21);
    add(2, Out, 0, 1);
    add(2, In, 0, 1);
    add(20, In, 0, 47);
    add(20, Out, 0, 47);
    add(9, In, 0, 16);
    // Registers 256 meters, inputs before outputs, with types 32 and 33 alternating at each index.
    for (quint8 parameter : {In, Out})
        for (int index = 0; index < 64; ++index) {
            add(32, parameter, index, index);
            add(33, parameter, index, index);
        }
}

void EngineManager::post(const EngineMessage &message)
{
    m_messenger->post(message);
}

// Solo channels are not in this map, so their numbers are looked up with soloChannelByNumber(). An
// unknown number gives null.
Orvenna::Engine::IConsoleChannel *EngineManager::consoleChannel(quint16 number) const
{
    return m_channelsByNumber.value(number, nullptr);
}

// Searches by console number, whereas soloChannel() takes a position counted from 0. Callers must
// handle null.
SoloChannel *EngineManager::soloChannelByNumber(quint16 number) const
{
    for (const auto &solo : m_soloChannels)
        if (solo->number() == number)
            return solo.get();
    return nullptr;
}

SoloChannel *EngineManager::soloChannel(int index) const
{
    // Tested while still signed: the cast below would turn a negative index into a huge one.
    if (index < 0 || index >= int(m_soloChannels.size()))
        return nullptr;
    return m_soloChannels[std::size_t(index)].get();
}

// The timers stop first so that no further poll is posted, and the meter list stops while the
// messenger it was built on is still running.
void EngineManager::stop()
{
    m_codeDateTimer.stop();
    m_sampleRateTimer.stop();
    m_meterList->stopMeterStream();
    m_messenger->stop();
}

void EngineManager::enableSending()
{
    m_messenger->enableSending();
}

// The flag is ignored: sending is disabled whatever its value.
void EngineManager::disableSending(bool)
{
    m_messenger->disableSending();
}

void EngineManager::beforeReload() {}

// The two Wrexa options send 32 and 33, the numbers processIo() knows as their I/O types. An
// option not listed is still sent, as payload 0.
void EngineManager::setSyncSource(int option)
{
    quint32 payload = 0;
    switch (option) {
    case Orvenna::SyncSourceWordClock:
        payload = 1;
        break;
    case Orvenna::SyncSourceLocalAes:
        payload = 2;
        break;
    case Orvenna::SyncSourceWrexa1:
        payload = 32;
        break;
    case Orvenna::SyncSourceWrexa2:
        payload = 33;
        break;
    default:
        break;
    }
    post(systemMessage(EngineMessage::SetSyncSource, 0, payload, EngineMessage::NoAckRequired));
}

void EngineManager::sendEngineMessage(EngineMessage message)
{
    post(message);
}

void EngineManager::createAndSendEngineMessage(ushort channel, ushort port_band_buss,
                                               EngineMessage::EngineModule module, uchar parameter,
                                               float value)
{
    EngineMessage message(channel, port_band_buss, quint8(module), parameter, true);
    message.setPayload(value);
    post(message);
}

void EngineManager::processMeterMessage(MeterMessageType type, float value)
{
    quint8 parameter = 0;
    switch (type) {
    case MeterUpdateRate:
        parameter = EngineMessage::UpdateRate;
        break;
    case MeterAttack:
        parameter = EngineMessage::Attack;
        break;
    case MeterRelease:
        parameter = EngineMessage::Release;
        break;
    case MeterPeakHold:
        parameter = EngineMessage::PeakHold;
        break;
    default:
        // Without this return, other meter message types would go out as parameter 0.
        return;
    }
    EngineMessage message(0, 0, EngineMessage::Meters, parameter, true);
    message.setPayload(value);
    post(message);
}

// A source selection carries an OSC path as its value. The dictionary turns the path into a
// console address and routeForAddress() turns that into an engine route, so the result describes
// the source named in the value, not the message's own address.
EngineRoute EngineManager::resolveRoute(const ConsoleMessage &message) const
{
    // Callers also pass messages whose value is no path, so these give 0 without a warning.
    if (message.value().userType() != QMetaType::QByteArray)
        return 0;
    ConsoleMessage address;
    m_dictionary->fromOscPath(address, message.value().toByteArray());
    address.validate();
    if (!address.isValid()) {
        qCWarning(engineLog) << "Invalid copnsole route found!";
        return 0;
    }
    return routeForAddress(address);
}

EngineRoute EngineManager::soloRoute(const ConsoleMessage &address) const
{
    // Keeps front() below from being called on an empty vector.
    if (m_soloChannels.empty())
        return 0;
    const SoloChannel *solo = soloChannelByNumber(address.index());
    // An unknown solo number falls back to the first solo channel.
    if (!solo)
        solo = m_soloChannels.front().get();
    EngineRoute route = 0;
    switch (address.type()) {
    case 1: {
        // Channel and module are those of the no-solo source's input; the port is cut to its low
        // byte and the point becomes Output.
        const EngineRoute input = m_noSoloSource->inputRoute(address.parameter());
        route = Route::make(Route::channel(input), Route::port(input) & 0xFF, Route::module(input),
                            Point::Output);
        break;
    }
    case 7: {
        quint8 module = 0;
        // A copy of the address with parameter 0 asks the solo channel for its insert route, of
        // which only the module is used. From sub-index 2 upwards the module stays 0.
        if (address.subIndex() <= 1) {
            ConsoleMessage insert = address;
            insert.setParameter(0);
            module = Route::module(solo->routeForAddress(insert));
        }
        route = Route::make(solo->engineChannel(), 0, module, Point::Output);
        break;
    }
    case 11:
        // Solo 0 gives (0 + 13) * 2 = 26 and solo 1 gives 28.
        route = Route::make(quint16((solo->soloIndex() + 13) * 2), address.subIndex(),
                            EngineMessage::MatResult, Point::Output);
        break;
    default:
        route = Route::make(solo->engineChannel(), address.subIndex(),
                            EmsModule::engineModuleForBlock(address.type()), Point::Output);
        break;
    }
    // Applied after the switch, so 161 moves one engine channel up for every type; in the type 11
    // case, 26 becomes 27.
    if (address.parameter() == 161)
        route = Route::withChannel(route, quint16(Route::channel(route) + 1));
    return route;
}

// Finds the engine point where the entity at a console address can be picked up as a source.
// Channels, solos and effect slots supply their own routes; the other kinds are computed from the
// address alone.
EngineRoute EngineManager::routeForAddress(const ConsoleMessage &address) const
{
    if (!address.isValid())
        return 0;
    // Serves unknown channels, effect slots and effect parameters: index and sub-index are copied
    // as they stand, with module 0.
    const EngineRoute fallback = Route::make(address.index(), address.subIndex(), 0, Point::Output);
    switch (address.kind()) {
    case ConsoleMessage::System:
        return 0;
    case ConsoleMessage::Channel:
        if (const auto *channel = consoleChannel(address.index()))
            return channel->routeForAddress(address);
        return fallback;
    case ConsoleMessage::Solo:
        return soloRoute(address);
    case ConsoleMessage::Analyser:
        return Route::make(quint16(address.index() + 30), address.subIndex(), EngineMessage::GraphicEQ,
                           Point::Output);
    case ConsoleMessage::Fx: {
        // Guards the m_effectSlots access below.
        if (address.index() >= EffectSlotCount)
            return fallback;
        const EffectSlot &slot = *m_effectSlots[address.index()];
        switch (address.parameter()) {
        case 0:
        case 1:
            return Route::withPoint(slot.inputRoute(address.parameter()), Point::InputSelector);
        case 160:
        case 161:
            // Parameters 160 and 161 become returns 0 and 1.
            return Route::withPoint(slot.returnRoute(address.parameter() - 160), Point::Output);
        default:
            return fallback;
        }
    }
    case ConsoleMessage::Io:
        return Route::make(address.index(), quint16(address.type() & 0xFF), EngineMessage::IOmodule,
                           Point::Output);
    default:
        // The remaining kinds use their kind number directly as the engine module number.
        return Route::make(address.index(), address.subIndex(), quint8(address.kind()), Point::Output);
    }
}

// The receiving object gets the message together with its resolved route, which is 0 when the
// value holds no path.
void EngineManager::processConsoleMessage(const ConsoleMessage &message)
{
    if (message.isMeter())
        return;
    switch (message.kind()) {
    case ConsoleMessage::System: {
        // The console parameter is used unchanged as the engine's system command.
        EngineMessage out(0, 0, EngineMessage::System, message.parameter(), true);
        out.setPayload(message.value());
        post(out);
        break;
    }
    case ConsoleMessage::Channel:
        // A message for an unknown channel number is dropped.
        if (auto *channel = consoleChannel(message.index()))
            channel->processConsoleMessage(message, resolveRoute(message));
        break;
    case ConsoleMessage::Solo:
        processSolo(message);
        break;
    case ConsoleMessage::Analyser:
        m_analyser->processConsoleMessage(message, resolveRoute(message));
        break;
    case ConsoleMessage::Fx:
        processFx(message);
        break;
    case ConsoleMessage::GraphicEq:
        m_graphicEqs->processConsoleMessage(message, resolveRoute(message));
        break;
    case ConsoleMessage::Matrix:
        // An index beyond the last module is dropped, and only parameter 0 has its value resolved
        // as a source.
        if (message.index() < m_matrixModules.size())
            m_matrixModules[message.index()]->processConsoleMessage(
                message, message.parameter() == 0 ? resolveRoute(message) : 0);
        break;
    case ConsoleMessage::Monitor:
        qCDebug(engineLog).noquote() << "monitor processing NYA" << message.toString();
        break;
    case ConsoleMessage::Io:
        processIo(message);
        break;
    default:
        break;
    }
}

void EngineManager::processSolo(const ConsoleMessage &message)
{
    const quint8 parameter = message.parameter();
    // These three parameters act on the one shared no-solo source, so the solo number in the
    // message is not looked up and need not exist.
    if (parameter == 0 || parameter == 1 || parameter == 225) {
        m_noSoloSource->processConsoleMessage(message, resolveRoute(message));
        return;
    }
    SoloChannel *solo = soloChannelByNumber(message.index());
    if (!solo)
        return;
    // Only 160 to 162 are resolved as sources; other parameters are passed with route 0.
    const bool routed = parameter >= 160 && parameter <= 162;
    solo->processConsoleMessage(message, routed ? resolveRoute(message) : 0);
}

void EngineManager::processFx(const ConsoleMessage &message)
{
    if (message.index() >= EffectSlotCount) {
        qCWarning(engineLog) << "Unable to handle effect message. The slot number" << message.index()
                             << "is too large.";
        return;
    }
    // Parameters 0 and 1 are the slot's two inputs, as in routeForAddress(), and only they are
    // resolved.
    const bool routed = message.parameter() == 0 || message.parameter() == 1;
    m_effectSlots[message.index()]->processConsoleMessage(message, routed ? resolveRoute(message) : 0);
}

void EngineManager::postIo(const ConsoleMessage &message, quint16 port, quint8 parameter,
                           const QVariant &payload)
{
    EngineMessage out(message.index(), port, EngineMessage::IOmodule, parameter, true);
    // processIo() wraps a route as quint64; unwrapping it here selects the 64-bit overload, while
    // other values go on as QVariant.
    if (payload.userType() == QMetaType::ULongLong)
        out.setPayload(payload.toULongLong());
    else
        out.setPayload(payload);
    post(out);
}

// The parameter is examined before the type, so source routes (0) and levels (30) are posted alike
// for every I/O type, 32 and 33 included. Only what is left is sorted by type.
void EngineManager::processIo(const ConsoleMessage &message)
{
    constexpr quint8 OutputTrim = EngineMessage::OutputTrim;
    const quint8 parameter = message.parameter();
    const auto ioType = message.type();
    switch (parameter) {
    case 0:
        postIo(message, quint16(ioType), 0, QVariant::fromValue(quint64(resolveRoute(message))));
        return;
    case 30:
        // Console parameter 30 becomes engine parameter 1, converted from decibels to a linear
        // factor.
        postIo(message, quint16(ioType), 1, dbToLinear(message.floatValue(-150.0f, 30.0f)));
        return;
    case 160:
    case 162:
        // Returning keeps these two from being forwarded by the type switch below.
        return;
    default:
        break;
    }
    switch (ioType) {
    case 2:
    case 10:
        // Console parameter 221 becomes 245 on port 0, the parameter boot() uses to reset the I/O
        // module. Otherwise the port is 2 for InputSRC and OutputSampleRate and 10 for the rest,
        // whichever of the two types the message has.
        if (parameter == 221)
            postIo(message, 0, 245, message.value());
        else
            postIo(message,
                   parameter == EngineMessage::InputSRC || parameter == EngineMessage::OutputSampleRate ? 2
                                                                                                        : 10,
                   parameter, message.value());
        break;
    case 9:
    case 20:
    case 21:
        // These types serve as their own port number, and only the output trim is converted from
        // decibels.
        postIo(message, quint16(ioType), parameter,
               parameter == OutputTrim ? QVariant(dbToLinear(message.floatValue(-150.0f, 30.0f)))
                                       : message.value());
        break;
    case 32:
        // Reached only by parameters not dealt with by the first switch; nothing is posted.
        qCWarning(engineLog) << "Enginemanager should no longer receive Wrexa messages for Wrexa 1";
        break;
    case 33:
        qCWarning(engineLog) << "Enginemanager should no longer receive Wrexa messages for Wrexa 2";
        break;
    default:
        break;
    }
}

// Messages from modules other than Meters and System are ignored.
void EngineManager::receiveEngineMessage(EngineMessage message)
{
    if (message.module() == EngineMessage::Meters) {
        if (message.parameter() == EngineMessage::Count)
            m_meterList->acknowledgeMeterCount(message.payloadWord(0));
        else if (message.parameter() == EngineMessage::StreamerBlock)
            m_meterList->receiveMeterBlock(message.payload());
        return;
    }
    if (message.module() == EngineMessage::System)
        receiveSystemMessage(message);
}

void EngineManager::receiveSystemMessage(const EngineMessage &message)
{
    switch (message.parameter()) {
    case EngineMessage::Reset:
        m_messenger->resetDone();
        break;
    case EngineMessage::SampleRate:
        receiveSampleRate(message);
        break;
    case EngineMessage::SerialData:
        receiveSerialData(message);
        break;
    case EngineMessage::StatusBlock:
        receiveStatusBlock(message);
        break;
    default:
        break;
    }
}

// Handles the answers to requestSampleRates(). A port outside the list has no entry to store into
// and is dropped.
void EngineManager::receiveSampleRate(const EngineMessage &message)
{
    const quint16 port = message.portBandBuss();
    const auto found = std::find(sampleRatePorts.begin(), sampleRatePorts.end(), port);
    if (found == sampleRatePorts.end())
        return;
    float &stored = m_sampleRates[std::size_t(found - sampleRatePorts.begin())];
    const float rate = message.payloadFloat(0);
    // Rates are polled every second, so this test limits the signal to changes; a NaN reading
    // counts as one each time.
    if (!differs(stored, rate))
        return;
    stored = rate;
    emit sampleRateChanged(ConsoleMessage::AudioPort(port), rate);
}

// The byte count comes from the engine link: only the bytes present are passed on.
void EngineManager::receiveSerialData(const EngineMessage &message)
{
    const QByteArray &payload = message.payload();
    // The count takes four bytes; requiring them also keeps the unsigned subtraction below from
    // wrapping.
    if (payload.size() < 4 || !m_cardSlotController)
        return;
    const quint32 count = message.payloadWord(0);
    const quint32 available = quint32(payload.size() - 4);
    if (count > available)
        qCWarning(engineLog) << "Serial data reply announces" << count << "bytes but carries" << available;
    // The data follows the 4-byte count. A payload of 8 bytes that announces 10 delivers the 4 it
    // holds.
    m_cardSlotController->appendReceivedData(quint8(message.portBandBuss() & 0xFF),
                                             payload.mid(4, int(qMin(count, available))));
}

// Each date is read only when its three bytes are present.
void EngineManager::receiveStatusBlock(const EngineMessage &message)
{
    // Once valid, a date is kept and later replies cannot change it. The first needs a payload of
    // 8 bytes (5 + 3) and the second 12 (9 + 3), so a 10-byte reply can fill only the first.
    if (!m_sharcCodeDate.isValid())
        m_sharcCodeDate = bcdDate(message.payload(), 5);
    if (!m_fpgaCodeDate.isValid())
        m_fpgaCodeDate = bcdDate(message.payload(), 9);
    // Emitted for every status reply, so receivers must expect invalid dates until both are known.
    emit codeDatesAvailable(m_sharcCodeDate, m_fpgaCodeDate);
}

void EngineManager::requestCodeDates()
{
    // Polling ends itself at the first timeout after receiveStatusBlock() has stored both dates.
    if (m_sharcCodeDate.isValid() && m_fpgaCodeDate.isValid()) {
        m_codeDateTimer.stop();
        return;
    }
    post(systemMessage(EngineMessage::StatusBlock, 0, 0, EngineMessage::NoAckRequired));
}

// Posts seven requests per timeout for as long as the timer runs, so a rate that changes later is
// still noticed.
void EngineManager::requestSampleRates()
{
    for (quint16 port : sampleRatePorts)
        post(systemMessage(EngineMessage::SampleRate, port, 0, EngineMessage::Request));
}

} // namespace EMS
