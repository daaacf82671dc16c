/*
 * Runs one solo bus: it filters the console messages for the bus, keeps the list of sends that
 * feed it and tells the headphone monitor when the bus changes. A new listen mode and a stereo
 * change take the same path: the solo is cleared on each live send, the sends are refreshed, and
 * the monitor is told last. The set-up in initialiseBus can be repeated at any time by parameter
 * 80. Sends are held weakly, so the bus does not keep them alive.
 */
#include "engine/channels/SoloChannel.h"

#include "engine/channels/HeadphoneMonitor.h"
#include "engine/channels/ISoloBusSend.h"
#include "engine/messages/EngineLog.h"
#include "engine/modules/FaderModule.h"
#include "engine/modules/InputModule.h"

#include <QDebug>

#include <limits>

namespace EMS {

// Both derived numbers step by two per bus, one for each leg: soloIndex 1 gives 202 and 2,
// soloIndex 2 gives 204 and 4.
SoloChannel::SoloChannel(IMeterList *meterList, quint16 soloIndex, quint16 consoleNumber,
                         std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender,
                         std::shared_ptr<HeadphoneMonitor> monitor,
                         std::shared_ptr<Orvenna::Engine::NoSoloSource> noSoloSource, QObject *parent)
    : EmsChannel(meterList, 5, 1, consoleNumber, quint16(200 + 2 * soloIndex), quint16(2 * soloIndex),
                 std::move(sender), false, parent),
      m_monitor(std::move(monitor)), m_noSoloSource(std::move(noSoloSource)), m_soloIndex(soloIndex)
{}

SoloChannel::~SoloChannel() = default;

quint16 SoloChannel::number() const
{
    return consoleNumber();
}

int SoloChannel::channelType() const
{
    return 5;
}

bool SoloChannel::isStereo() const
{
    return stereoFlag() != 0;
}

int SoloChannel::listenMode() const
{
    return m_listenMode;
}

// The two legs have consecutive numbers; a leg other than 0 or 1 gives 0xFFFF instead of running
// into the next bus.
quint16 SoloChannel::bussNumber(int leg) const
{
    if (leg == 0 || leg == 1)
        return quint16(channelBussNumber() + leg);
    return 0xFFFF;
}

void SoloChannel::addSoloSend(std::weak_ptr<Orvenna::Engine::ISoloBusSend> send)
{
    m_sends.push_back(std::move(send));
}

void SoloChannel::unsoloAll()
{
    // lock() skips a send that has been destroyed and holds a live one for the length of the call.
    for (const auto &weak : m_sends)
        if (const auto send = weak.lock())
            send->setSoloed(false);
}

void SoloChannel::refreshSends()
{
    for (const auto &weak : m_sends)
        if (const auto send = weak.lock())
            send->refresh();
}

void SoloChannel::processConsoleMessage(const ConsoleMessage &message, EngineRoute route)
{
    switch (message.parameter()) {
    case 30:
        if (message.type() != 1)
            EmsChannel::processConsoleMessage(message, route);
        break;
    // Dropped here, which is why initialiseBus hands parameters 0 and 1 straight to the input
    // module.
    case 0:
    case 1:
    case 225:
        break;
    case 33:
        faderModule()->processConsoleMessage(message, route);
        break;
    case 80:
        if (message.boolValue())
            initialiseBus();
        break;
    case 81: {
        const int listenMode =
            message.intValue(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        if (listenMode == m_listenMode)
            break;
        // Stored before the refresh, so that a send asking for listenMode() meanwhile gets the new
        // mode. A repeated mode has already left above and leaves the current solos alone.
        m_listenMode = listenMode;
        unsoloAll();
        refreshSends();
        if (m_monitor)
            m_monitor->switchSoloMode(m_soloIndex, isStereo());
        break;
    }
    case 82:
        qCWarning(engineLog) << "SoloInPlace not implemented...";
        break;
    case 83:
        qCWarning(engineLog) << "SoloSingle not implemented...";
        break;
    case 84:
        if (m_monitor)
            m_monitor->enableSoloToHeadphones(m_soloIndex, message.boolValue());
        break;
    default:
        EmsChannel::processConsoleMessage(message, route);
        break;
    }
}

void SoloChannel::applyStereo()
{
    unsoloAll();
    setModulesStereo(1);
    refreshSends();
    if (m_monitor)
        m_monitor->switchSoloMode(m_soloIndex, isStereo());
}

void SoloChannel::initialiseBus()
{
    constexpr int Solo = 2;
    EmsChannel::initialise();
    inputModule()->processConsoleMessage(ConsoleMessage(Solo, 0, 1, 0, 30, 0.0f), 0);
    refreshSends();
    // The pointer only decides whether MatResult outputs 23 and 24 become the bus's two input
    // sources; nothing is called on it here.
    if (m_noSoloSource) {
        inputModule()->processConsoleMessage(ConsoleMessage(Solo, consoleNumber(), 1, 1, 0, QVariant()),
                                             Route::make(23, 0, EngineMessage::MatResult, Point::Output));
        inputModule()->processConsoleMessage(ConsoleMessage(Solo, consoleNumber(), 1, 1, 1, QVariant()),
                                             Route::make(24, 0, EngineMessage::MatResult, Point::Output));
    }
    if (m_monitor) {
        m_monitor->switchSoloMode(m_soloIndex, isStereo());
        m_monitor->enableSoloToHeadphones(m_soloIndex, m_headphonesOn);
    }
    EmsChannel::processConsoleMessage(ConsoleMessage(Solo, consoleNumber(), 1, 0, 169, true), 0);
}

} // namespace EMS
