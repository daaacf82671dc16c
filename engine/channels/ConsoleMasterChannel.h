/*
 * Declares the console's master as a bus that other channels feed and, at the same time, as the
 * source and the frame sender for its own solo sends. Each wrapper is built as a plain channel of
 * type 3 with stereo flag 0, so the width of the whole master needs its own state here.
 * SoloBusSend asks the source for that width on each refresh, so a new mode has to be in place
 * before the solo sends are refreshed.
 */
#pragma once

#include "engine/channels/IBusMaster.h"
#include "engine/link/IChannelEngineMessageSender.h"

#include <array>

namespace EMS {
class IMeterList;
}

namespace Orvenna::Engine {

class IEngineMessageSender;
class MasterChannelWrapper;
class SoloBusSend;

// The master: two EMS channels (four engine channels) behind one console channel.
class ConsoleMasterChannel : public IBusMaster, public IChannelEngineMessageSender
{
public:
    ConsoleMasterChannel(std::shared_ptr<IEngineMessageSender> sender, EMS::IMeterList *meterList,
                         quint16 number, quint16 busIndex, quint16 engineChannel, quint16 bussNumber);
    ~ConsoleMasterChannel() override;

    quint16 number() const override;
    int channelType() const override;
    int stereoMode() const override;
    bool isAutomixActive() const override;
    EMS::EngineRoute routeForAddress(const EMS::ConsoleMessage &message) const override;
    void initialise() override;
    void connectBusSends(const std::vector<IBusMaster *> &buses) override;
    void connectSoloSends(const std::vector<ISoloBusMaster *> &soloBuses) override;
    void processConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route) override;
    quint16 bussNumber(int leg) const override;
    quint16 busIndex() const override;
    void addBusSend(std::weak_ptr<IBusSend> send) override;
    // SoloBusSend leaves the frame's channel at 0 and names just the leg, so the engine channel
    // has to be derived from the leg.
    void postToLegs(Legs legs, EMS::EngineMessage frame) override;

private:
    void processMode(const EMS::ConsoleMessage &message, EMS::EngineRoute route);
    void processCentreSplit(const EMS::ConsoleMessage &message, EMS::EngineRoute route);
    void toBoth(const EMS::ConsoleMessage &message, EMS::EngineRoute route);
    void refreshSoloSends();

    const std::shared_ptr<IEngineMessageSender> m_sender;
    const quint16 m_number;
    const quint16 m_busIndex;
    int m_mode = 0;
    std::shared_ptr<MasterChannelWrapper> m_primary;
    std::shared_ptr<MasterChannelWrapper> m_secondary;
    // Entries can expire when a feeding channel goes away, so lock each one and test it before
    // use.
    std::vector<std::weak_ptr<IBusSend>> m_feedingSends;
    // Owned here because a solo bus keeps its sends weakly. Each send holds plain pointers to its
    // source and sender, so it must not outlive them.
    std::array<std::shared_ptr<SoloBusSend>, 2> m_soloSends;
};

} // namespace Orvenna::Engine
