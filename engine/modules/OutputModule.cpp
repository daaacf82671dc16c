/*
 * Turns the output settings of a strip into gains and input-selector routes for the destinations
 * held in two lists, one per leg. Console messages, setBalance() and setAutomix() store the new
 * state first and then resend what depends on it, so the send methods read members instead of
 * taking values. Gains and sources are posted separately: trim, on/off and balance touch the
 * gains, tap and automix touch the sources.
 */
#include "engine/modules/OutputModule.h"

namespace EMS {

namespace {
constexpr quint8 LeftOutputMeter = 242;
constexpr quint8 RightOutputMeter = 243;
constexpr quint8 SecondaryOutputMeter = 248;
constexpr quint8 BlockType = 11;
} // namespace

OutputModule::OutputModule(IMeterList *meterList, bool secondaryMaster, quint8 stereo, quint16 engineChannel,
                           quint16 consoleNumber, int channelType,
                           std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender, QObject *parent)
    : MeteredModule(meterList, consoleNumber, std::move(sender), stereo, engineChannel, parent),
      m_secondaryMaster(secondaryMaster), m_channelType(channelType)
{
    for (int parameter : meterParameters())
        registerMeter(0, quint8(parameter));
}

OutputModule::~OutputModule()
{
    // A virtual call in a destructor still reaches this class's override, and the base with its
    // meter list pointer is alive until this body ends.
    for (int parameter : meterParameters())
        unregisterMeter(0, quint8(parameter));
}

QVector<int> OutputModule::meterParameters() const
{
    if (m_secondaryMaster)
        return {SecondaryOutputMeter};
    return {LeftOutputMeter, RightOutputMeter};
}

void OutputModule::registerMeter(quint8 subIndex, quint8 meterParameter)
{
    // The right meter reads the next engine channel: with engine channel 10, meter 243 taps
    // channel 11 and the others tap 10.
    const quint16 channel = engineChannel() + (meterParameter == RightOutputMeter ? 1 : 0);
    addMeter(
        meterAddress(ConsoleMessage::kindForChannelType(m_channelType), BlockType, subIndex, meterParameter),
        Route::make(channel, 0, EngineMessage::Fader, Point::Output));
}

void OutputModule::unregisterMeter(quint8 subIndex, quint8 meterParameter)
{
    removeMeter(
        meterAddress(ConsoleMessage::kindForChannelType(m_channelType), BlockType, subIndex, meterParameter));
}

quint8 OutputModule::tapPoint() const
{
    if (m_tap == 1)
        return Point::PreFade;
    if (m_tap == 2)
        return Point::PreMute;
    return Point::Output;
}

void OutputModule::setBalance(float balance)
{
    // The balance is kept in mono too, so a later stereo gain update uses it.
    m_balance = balance;
    if (stereo())
        sendGains();
}

void OutputModule::setAutomix(int active)
{
    // Switching automix on is refused in stereo, where the next channel carries the right leg;
    // switching it off is accepted in both cases.
    if (stereo() && active)
        return;
    m_automix = active ? 1 : 0;
    sendSources();
}

void OutputModule::sendGain(int leg, EngineRoute destination)
{
    // Destinations outside the IOmodule stay in the lists and get their source, but no gain.
    if (Route::module(destination) != EngineMessage::IOmodule)
        return;
    // Off is sent as gain zero, so m_trim survives and returns when the output is switched on
    // again.
    float gain = m_outputOn ? dbToLinear(m_trim) : 0.0f;
    // Balance applies to stereo strips of channel type 1; for others the gain is the trim alone.
    if (stereo() && m_channelType == 1)
        gain *= leg == 0 ? leftPanLaw(m_balance) : rightPanLaw(m_balance);
    EngineMessage out = frameAt(destination, 1, true);
    out.setPayload(gain);
    post(out);
}

void OutputModule::sendGains()
{
    for (int leg = 0; leg < (stereo() ? 2 : 1); ++leg)
        for (EngineRoute destination : m_destinations[leg])
            sendGain(leg, destination);
}

void OutputModule::sendSources()
{
    const quint8 point = tapPoint();
    // The stereo test is needed here as well, since m_automix may have been set while the strip
    // was mono. The pre-fade and pre-mute taps keep the strip's own channel.
    const bool automixLeg = m_automix && !stereo() && point == Point::Output;
    const EngineRoute source =
        Route::make(quint16(engineChannel() + (automixLeg ? 1 : 0)), 0, EngineMessage::Fader, point);
    for (EngineRoute destination : m_destinations[0])
        post(routeFrame(Route::withPoint(destination, Point::InputSelector), source, true));
    // The second leg takes the channel after the first: 10 feeds leg 0 and 11 feeds leg 1.
    if (stereo())
        for (EngineRoute destination : m_destinations[1])
            post(routeFrame(Route::withPoint(destination, Point::InputSelector),
                            Route::withChannel(source, quint16(Route::channel(source) + 1)), true));
}

void OutputModule::processConsoleMessage(const ConsoleMessage &message, EngineRoute route)
{
    switch (message.parameter()) {
    case 60:
        m_trim = message.floatValue(m_channelType == 5 ? -150.0f : -20.0f, 20.0f);
        sendGains();
        break;
    case 61:
        m_outputOn = message.boolValue() ? 1 : 0;
        sendGains();
        break;
    case 160:
    case 161: {
        const int leg = message.parameter() - 160;
        // A repeated route is not added twice, yet its gain is sent again.
        if (!m_destinations[leg].contains(route))
            m_destinations[leg].append(route);
        sendGain(leg, route);
        break;
    }
    case 162:
        // The message names no leg, so leg 1 is searched when leg 0 does not hold the route.
        if (!m_destinations[0].removeOne(route))
            m_destinations[1].removeOne(route);
        break;
    case 163:
        m_tap = message.intValue(0, 2);
        sendSources();
        break;
    default:
        break;
    }
}

} // namespace EMS
