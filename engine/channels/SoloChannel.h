#pragma once

#include "engine/channels/EmsChannel.h"
#include "engine/channels/ISoloBusMaster.h"

#include <vector>

namespace Orvenna::Engine {
class NoSoloSource;
}

namespace EMS {

class HeadphoneMonitor;

// One solo bus: a type-5 EMS channel that the solo-bus sends of every channel feed.
class SoloChannel : public EmsChannel, public Orvenna::Engine::ISoloBusMaster
{
    Q_OBJECT
public:
    SoloChannel(IMeterList *meterList, quint16 soloIndex, quint16 consoleNumber,
                std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender,
                std::shared_ptr<HeadphoneMonitor> monitor,
                std::shared_ptr<Orvenna::Engine::NoSoloSource> noSoloSource, QObject *parent = nullptr);
    ~SoloChannel() override;

    quint16 number() const override;
    int channelType() const override;
    bool isStereo() const override;
    int listenMode() const override;
    quint16 bussNumber(int leg) const override;
    void addSoloSend(std::weak_ptr<Orvenna::Engine::ISoloBusSend> send) override;

    void processConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route);
    void applyStereo() override;
    // Every start, and on parameter 80: feeds, trims and selects the bus's inputs again.
    void initialiseBus();
    quint16 soloIndex() const { return m_soloIndex; }

private:
    void unsoloAll();
    void refreshSends();

    const std::shared_ptr<HeadphoneMonitor> m_monitor;
    const std::shared_ptr<Orvenna::Engine::NoSoloSource> m_noSoloSource;
    const quint16 m_soloIndex;
    int m_listenMode = 0;
    bool m_headphonesOn = true;
    std::vector<std::weak_ptr<Orvenna::Engine::ISoloBusSend>> m_sends;
};

} // namespace EMS
