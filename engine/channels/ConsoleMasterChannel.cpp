/*
 * Presents two wrapped channels as one master bus: the primary carries legs 0 and 1, the secondary
 * the centre as leg 2. Console messages are sorted by type and parameter and go to one wrapper, to
 * both, or to the solo sends. The master keeps the stereo mode itself, because the wrappers are
 * told only mono or stereo, and feeding sends read it back through stereoMode() when refreshed.
 */
#include "engine/channels/ConsoleMasterChannel.h"

#include "engine/channels/IBusSend.h"
#include "engine/channels/ISoloBusMaster.h"
#include "engine/channels/MasterChannelWrapper.h"
#include "engine/channels/SoloBusSend.h"

namespace Orvenna::Engine {

namespace {
constexpr quint8 CentreSource = 225;
constexpr quint8 Centre = 226;

EMS::ConsoleMessage withParameter(EMS::ConsoleMessage message, quint8 parameter)
{
    message.setParameter(parameter);
    return message;
}
} // namespace

ConsoleMasterChannel::ConsoleMasterChannel(std::shared_ptr<IEngineMessageSender> sender,
                                           EMS::IMeterList *meterList, quint16 number, quint16 busIndex,
                                           quint16 engineChannel, quint16 bussNumber)
    : m_sender(sender), m_number(number), m_busIndex(busIndex),
      m_primary(std::make_shared<MasterChannelWrapper>(meterList, number, engineChannel, bussNumber, false,
                                                       sender)),
      m_secondary(std::make_shared<MasterChannelWrapper>(meterList, number, quint16(engineChannel + 2),
                                                         quint16(bussNumber + 2), true, sender))
{}

ConsoleMasterChannel::~ConsoleMasterChannel() = default;

quint16 ConsoleMasterChannel::number() const
{
    return m_number;
}

int ConsoleMasterChannel::channelType() const
{
    // Type 3 makes BusSend treat the master like a group: pan codes for type 1 sources and unity
    // gains in modes 1 and 3.
    return 3;
}

int ConsoleMasterChannel::stereoMode() const
{
    return m_mode;
}

bool ConsoleMasterChannel::isAutomixActive() const
{
    return false;
}

EMS::EngineRoute ConsoleMasterChannel::routeForAddress(const EMS::ConsoleMessage &message) const
{
    // The centre has its own parameter numbers on the console, but the secondary knows them as 0
    // and 160. The same mapping is applied in processCentreSplit, and the two must stay in step.
    if (message.parameter() == CentreSource)
        return m_secondary->routeForAddress(withParameter(message, 0));
    if (message.parameter() == Centre)
        return m_secondary->routeForAddress(withParameter(message, 160));
    return m_primary->routeForAddress(message);
}

void ConsoleMasterChannel::initialise()
{
    m_primary->initialise();
    m_secondary->initialise();
    refreshSoloSends();
}

// The master is never a source for other buses, so the list is ignored.
void ConsoleMasterChannel::connectBusSends(const std::vector<IBusMaster *> &) {}

void ConsoleMasterChannel::connectSoloSends(const std::vector<ISoloBusMaster *> &soloBuses)
{
    // Works only with exactly two solo buses, matching the two slots that parameters 186 and 187
    // select.
    if (soloBuses.size() != 2)
        return;
    for (std::size_t i = 0; i < 2; ++i) {
        m_soloSends[i] = std::make_shared<SoloBusSend>(this, this, soloBuses[i]);
        soloBuses[i]->addSoloSend(m_soloSends[i]);
    }
}

void ConsoleMasterChannel::refreshSoloSends()
{
    for (const auto &send : m_soloSends)
        if (send)
            send->refresh();
}

void ConsoleMasterChannel::toBoth(const EMS::ConsoleMessage &message, EMS::EngineRoute route)
{
    m_primary->processConsoleMessage(message, route);
    m_secondary->processConsoleMessage(message, route);
}

void ConsoleMasterChannel::processMode(const EMS::ConsoleMessage &message, EMS::EngineRoute route)
{
    if (message.parameter() == 202) {
        toBoth(message, route);
        return;
    }
    if (message.parameter() != 201)
        return;
    const int mode = message.intValue(0, 3);
    if (mode == m_mode)
        return;
    // Must be stored before the refreshes below, since the sends ask for stereoMode() while they
    // recompute.
    m_mode = mode;
    EMS::ConsoleMessage stereo = message;
    // Modes 1, 2 and 3 all reach the primary as 1. Going from 2 to 3 therefore changes nothing in
    // that value, and the difference shows only in what the refreshed sends post.
    stereo.setValue(m_mode != 0 ? 1 : 0);
    m_primary->processConsoleMessage(stereo, route);
    for (const auto &weak : m_feedingSends)
        if (const auto send = weak.lock())
            send->refresh();
    refreshSoloSends();
}

void ConsoleMasterChannel::processCentreSplit(const EMS::ConsoleMessage &message, EMS::EngineRoute route)
{
    switch (message.parameter()) {
    // These four belong to the left and right legs alone; passing them to the secondary would
    // overwrite the centre's own settings.
    case 0:
    case 1:
    case 160:
    case 161:
        m_primary->processConsoleMessage(message, route);
        break;
    case CentreSource:
        m_secondary->processConsoleMessage(withParameter(message, 0), route);
        break;
    case Centre:
        m_secondary->processConsoleMessage(withParameter(message, 160), route);
        break;
    default:
        // Everything else in these types is shared, so the centre follows the sides.
        toBoth(message, route);
        break;
    }
}

void ConsoleMasterChannel::processConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route)
{
    switch (message.type()) {
    case 0:
        processMode(message, route);
        break;
    case 1:
    case 5:
    case 7:
    case 11:
        processCentreSplit(message, route);
        break;
    case 10:
        if (message.parameter() == 186 || message.parameter() == 187) {
            // Parameter 187 gives index 1, the second solo send. Before the sends are connected
            // the message is dropped.
            if (const auto &send = m_soloSends[message.parameter() - 186])
                send->setSoloed(message.boolValue());
        } else {
            toBoth(message, route);
        }
        break;
    default:
        toBoth(message, route);
        break;
    }
}

quint16 ConsoleMasterChannel::bussNumber(int leg) const
{
    // This extra leg is what makes BusSend post centre codes, as it checks leg 2 for a buss number
    // first.
    if (leg == 2)
        return m_secondary->channelBussNumber();
    if (leg == 0 || leg == 1)
        return quint16(m_primary->channelBussNumber() + leg);
    return 0xFFFF;
}

quint16 ConsoleMasterChannel::busIndex() const
{
    return m_busIndex;
}

void ConsoleMasterChannel::addBusSend(std::weak_ptr<IBusSend> send)
{
    m_feedingSends.push_back(std::move(send));
}

void ConsoleMasterChannel::postToLegs(Legs legs, EMS::EngineMessage frame)
{
    const quint16 leg0 = m_primary->engineChannel();
    // One frame copy is readdressed and posted for each leg in turn. The primary posts for the
    // centre too, since only the channel number in the frame differs.
    auto postTo = [&](quint16 channel) {
        frame.setChannel(channel);
        m_primary->postFrame(frame);
    };
    switch (legs) {
    case Legs::Leg0:
        postTo(leg0);
        break;
    case Legs::Leg1:
        postTo(quint16(leg0 + 1));
        break;
    case Legs::Leg2:
        postTo(m_secondary->engineChannel());
        break;
    case Legs::Legs0And1:
        postTo(leg0);
        postTo(quint16(leg0 + 1));
        break;
    case Legs::Legs1And2:
        postTo(quint16(leg0 + 1));
        postTo(m_secondary->engineChannel());
        break;
    }
}

} // namespace Orvenna::Engine
