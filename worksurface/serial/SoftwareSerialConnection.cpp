#include "serial/SoftwareSerialConnection.h"

namespace Orvenna::Worksurface {

SoftwareSerialConnection::SoftwareSerialConnection(uint8_t sectionIndex,
                                                   std::shared_ptr<ISoftwareControllerConnection> controllers,
                                                   std::shared_ptr<Logger> logger)
    : m_sectionIndex(sectionIndex), m_controllers(std::move(controllers)), m_logger(std::move(logger))
{}

SoftwareSerialConnection::~SoftwareSerialConnection()
{
    setDataReceiver(nullptr);
}

void SoftwareSerialConnection::setDataReceiver(ISerialDataReceiver *receiver)
{
    if (!m_controllers)
        return;
    // A rebuilt surface registers its new receiver before the old connection goes: withdraw only our own.
    if (m_receiver && m_receiver != receiver)
        m_controllers->removeSectionReceiver(m_sectionIndex, m_receiver);
    m_receiver = receiver;
    if (receiver)
        m_controllers->setSectionReceiver(m_sectionIndex, receiver);
}

void SoftwareSerialConnection::writeBootloaderPacket(const BootloaderPacket &packet)
{
    if (packet.command() == BootloaderCommand::AutoBaud && m_controllers)
        m_controllers->deliverBootloaderPacket(m_sectionIndex,
                                               BootloaderPacket(BootloaderCommand::NotBootLoader));
}

void SoftwareSerialConnection::send(const SerialMessage &message)
{
    m_outgoing.append(message.serialize());
    ++m_sentCount;
}

void SoftwareSerialConnection::flush()
{
    const QByteArray bytes = m_outgoing;
    m_outgoing.clear();
    parse(bytes);
}

void SoftwareSerialConnection::messageReceived(const SerialMessage &message)
{
    if (m_controllers)
        m_controllers->dispatchMessage(m_sectionIndex, message);
}

void SoftwareSerialConnection::invalidDataReceived(const QByteArray &bytes)
{
    m_logger->debug(QStringLiteral("SW serial message connection for section: %1 received bad data: %2")
                        .arg(m_sectionIndex)
                        .arg(QString::fromLatin1(bytes.toHex())));
}

} // namespace Orvenna::Worksurface
