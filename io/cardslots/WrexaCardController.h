#pragma once

#include "io/cardslots/WrexaCard.h"

#include "io/common/IAudioSocketController.h"

#include <QObject>
#include <QString>

#include <memory>

namespace Tervane::Wrexa {
class IWrexaCard;
class IWrexaLogger;
} // namespace Tervane::Wrexa

namespace Orvenna::Core {

// The path from the program to the card in one slot. Requests may come from any thread; each is queued
// to the controller's thread (the engine thread) and reaches the card there, when the card has the
// capability.
class WrexaCardController : public QObject, public Orvenna::IAudioSocketController
{
    Q_OBJECT
public:
    WrexaCardController(std::shared_ptr<Tervane::Wrexa::IWrexaLogger> logger, quint8 slotNumber);

    // Kept weakly: a card the library drops makes later requests no-ops.
    void setCard(const std::weak_ptr<Tervane::Wrexa::IWrexaCard> &card);

    void sendPellionNetworkId(quint8 id);
    void sendKlangDeviceName(const QString &name);
    void sendKlangExternalPorts(quint16 sendPort, quint16 receivePort);
    void sendKlangStaticIpConfig(const KlangIpConfig &config);

    void setSocketGain(quint16 socketId, int socketType, float gain) override;
    void setSocketPhantomPower(quint16 socketId, int socketType, bool enabled) override;
    void setSocketTrim(quint16 socketId, int socketType, float trim) override;
    void setSocketPad(quint16 socketId, int socketType, bool enabled) override;
    void setSocketMicSwitch(quint16 socketId, int socketType, bool enabled) override;
    void setSocketFrequency(quint16 socketId, int socketType, int frequency) override;

signals:
    void notifySendPellionNetworkId(quint8 pellion_id);
    void notifySendKlangDeviceName(QString name);
    void notifySendKlangExternalPorts(quint16 send_port, quint16 receive_port);
    void notifySendKlangStaticIpConfig(quint32 ip_address, quint32 netmask, quint32 gateway,
                                       bool dhcp_enabled);
    void notifySendWriteKlangUsbLog();
    void notifySendSocketGain(quint16 socket_id, float socket_gain);
    void notifySendSocketPhantom(quint16 socket_id, bool socket_phantom);
    void notifySendSocketPad(quint16 socket_id, bool socket_pad);

private slots:
    void onNotifySendPellionNetworkId(quint8 pellion_id);
    void onNotifySendKlangDeviceName(const QString &name);
    void onNotifySendKlangExternalPorts(quint16 send_port, quint16 receive_port);
    void onNotifySendKlangStaticIpConfig(quint32 ip_address, quint32 netmask, quint32 gateway,
                                         bool dhcp_enabled);
    void onNotifySendWriteKlangUsbLog();
    void onNotifySendSocketGain(quint16 socket_id, float socket_gain);
    void onNotifySendSocketPhantom(quint16 socket_id, bool socket_phantom);
    void onNotifySendSocketPad(quint16 socket_id, bool socket_pad);

private:
    template <typename Capability, typename Call> void withCard(Call call);

    std::shared_ptr<Tervane::Wrexa::IWrexaLogger> m_logger;
    quint8 m_slotNumber;
    // Written by the scanner on the engine thread, read there by the queued slots.
    std::weak_ptr<Tervane::Wrexa::IWrexaCard> m_card;
};

} // namespace Orvenna::Core
