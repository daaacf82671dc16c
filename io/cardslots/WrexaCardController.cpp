/*
 * Passes user commands to the card in one slot, across threads. A public method emits a signal of
 * the same object, a queued connection carries it to the thread the controller lives in, and the
 * slot there calls the card. The card is held weakly and looked up when the slot runs, and a
 * command it does not support is dropped without a message. The controller's thread needs a
 * running event loop, or nothing is delivered.
 */
#include "io/cardslots/WrexaCardController.h"

#include "cardslot/IWrexaLogger.h"
#include "cardslot/cards/ISocketControllers.h"
#include "cardslot/cards/IWrexaCard.h"
#include "cardslot/cards/IWrexaKlangCard.h"
#include "cardslot/cards/IWrexaPellionCard.h"

namespace Orvenna::Core {

WrexaCardController::WrexaCardController(std::shared_ptr<Tervane::Wrexa::IWrexaLogger> logger,
                                         quint8 slotNumber)
    : m_logger(std::move(logger)), m_slotNumber(slotNumber)
{
    // Each signal is connected to a slot of the same object. The queued type is what moves the
    // call: with the default type an emit from the controller's own thread would run the slot at
    // once. Queued calls run in the order they were posted, so a gain sent before a phantom change
    // reaches the card first.
    connect(this, &WrexaCardController::notifySendPellionNetworkId, this,
            &WrexaCardController::onNotifySendPellionNetworkId, Qt::QueuedConnection);
    connect(this, &WrexaCardController::notifySendKlangDeviceName, this,
            &WrexaCardController::onNotifySendKlangDeviceName, Qt::QueuedConnection);
    connect(this, &WrexaCardController::notifySendKlangExternalPorts, this,
            &WrexaCardController::onNotifySendKlangExternalPorts, Qt::QueuedConnection);
    connect(this, &WrexaCardController::notifySendKlangStaticIpConfig, this,
            &WrexaCardController::onNotifySendKlangStaticIpConfig, Qt::QueuedConnection);
    connect(this, &WrexaCardController::notifySendWriteKlangUsbLog, this,
            &WrexaCardController::onNotifySendWriteKlangUsbLog, Qt::QueuedConnection);
    connect(this, &WrexaCardController::notifySendSocketGain, this,
            &WrexaCardController::onNotifySendSocketGain, Qt::QueuedConnection);
    connect(this, &WrexaCardController::notifySendSocketPhantom, this,
            &WrexaCardController::onNotifySendSocketPhantom, Qt::QueuedConnection);
    connect(this, &WrexaCardController::notifySendSocketPad, this,
            &WrexaCardController::onNotifySendSocketPad, Qt::QueuedConnection);
}

// Does not keep the card alive. Commands already queued go to the card that is set when they run,
// not the one set when they were sent.
void WrexaCardController::setCard(const std::weak_ptr<Tervane::Wrexa::IWrexaCard> &card)
{
    m_card = card;
}

void WrexaCardController::sendPellionNetworkId(quint8 id)
{
    emit notifySendPellionNetworkId(id);
}

void WrexaCardController::sendKlangDeviceName(const QString &name)
{
    emit notifySendKlangDeviceName(name);
}

void WrexaCardController::sendKlangExternalPorts(quint16 sendPort, quint16 receivePort)
{
    emit notifySendKlangExternalPorts(sendPort, receivePort);
}

// Split into plain numbers and a flag, which Qt can copy into a queued call without a registered
// type for the struct.
void WrexaCardController::sendKlangStaticIpConfig(const KlangIpConfig &config)
{
    emit notifySendKlangStaticIpConfig(config.ipAddress, config.netmask, config.gateway, config.dhcpEnabled);
}

// The second argument is not used; the socket id alone selects the socket.
void WrexaCardController::setSocketGain(quint16 socketId, int, float gain)
{
    emit notifySendSocketGain(socketId, gain);
}

void WrexaCardController::setSocketPhantomPower(quint16 socketId, int, bool enabled)
{
    emit notifySendSocketPhantom(socketId, enabled);
}

// Nothing is queued: the message is logged on the caller's thread and the value is dropped.
void WrexaCardController::setSocketTrim(quint16, int, float)
{
    if (m_logger)
        m_logger->log(4, m_slotNumber, "Setting trim for WREXA socket is not supported!");
}

void WrexaCardController::setSocketPad(quint16 socketId, int, bool enabled)
{
    emit notifySendSocketPad(socketId, enabled);
}

// Travels as the pad command, so it ends in the same card call as setSocketPad.
void WrexaCardController::setSocketMicSwitch(quint16 socketId, int, bool enabled)
{
    emit notifySendSocketPad(socketId, enabled);
}

void WrexaCardController::setSocketFrequency(quint16, int, int)
{
    if (m_logger)
        m_logger->log(4, m_slotNumber, "Setting frequency for WREXA socket is not supported!");
}

// Runs the call only if the card still exists and implements the wanted interface. The locked
// pointer keeps the card alive until the call returns. If the card is gone, the cast of a null
// pointer gives null and the call is skipped, as it is for a card without that capability.
template <typename Capability, typename Call> void WrexaCardController::withCard(Call call)
{
    const auto card = m_card.lock();
    if (auto *capability = dynamic_cast<Capability *>(card.get()))
        call(*capability);
}

void WrexaCardController::onNotifySendPellionNetworkId(quint8 pellion_id)
{
    withCard<Tervane::Wrexa::IWrexaPellionCard>([&](auto &card) { card.setNetworkId(pellion_id); });
}

void WrexaCardController::onNotifySendKlangDeviceName(const QString &name)
{
    withCard<Tervane::Wrexa::IWrexaKlangCard>([&](auto &card) { card.sendDeviceName(name.toStdString()); });
}

void WrexaCardController::onNotifySendKlangExternalPorts(quint16 send_port, quint16 receive_port)
{
    // The order changes here: the signal carries the send port first, while the card takes the
    // receive port first.
    withCard<Tervane::Wrexa::IWrexaKlangCard>(
        [&](auto &card) { card.sendExternalPorts(receive_port, send_port); });
}

void WrexaCardController::onNotifySendKlangStaticIpConfig(quint32 ip_address, quint32 netmask,
                                                          quint32 gateway, bool dhcp_enabled)
{
    withCard<Tervane::Wrexa::IWrexaKlangCard>(
        [&](auto &card) { card.sendStaticIpConfig(ip_address, netmask, gateway, dhcp_enabled); });
}

void WrexaCardController::onNotifySendWriteKlangUsbLog()
{
    withCard<Tervane::Wrexa::IWrexaKlangCard>([](auto &card) { card.writeLogToUsb(); });
}

void WrexaCardController::onNotifySendSocketGain(quint16 socket_id, float socket_gain)
{
    // Asks for the gain interface rather than a card type, so any card that implements it is
    // served.
    withCard<Tervane::Wrexa::ISocketGainController>(
        [&](auto &card) { card.setSocketGain(quint8(socket_id), socket_gain); });
}

void WrexaCardController::onNotifySendSocketPhantom(quint16 socket_id, bool socket_phantom)
{
    withCard<Tervane::Wrexa::ISocketPhantomPowerController>(
        [&](auto &card) { card.setSocketPhantomPower(quint8(socket_id), socket_phantom); });
}

void WrexaCardController::onNotifySendSocketPad(quint16 socket_id, bool socket_pad)
{
    withCard<Tervane::Wrexa::ISocketPadController>(
        [&](auto &card) { card.setSocketPad(quint8(socket_id), socket_pad); });
}

} // namespace Orvenna::Core
