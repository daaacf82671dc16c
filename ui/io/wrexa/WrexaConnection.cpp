#include "ui/io/wrexa/WrexaConnection.h"

#include "engine/link/IEngineMessageSender.h"
#include "engine/messages/EngineMessage.h"
#include "ui/UiLog.h"

#include <QDebug>
#include <QtEndian>

#include <cstring>

namespace Orvenna::UI {

namespace {

constexpr float LinkBaudRate = 115200.0f;
constexpr int LengthFieldSize = 4;
// One engine message carries the length field and at most this many link bytes.
constexpr int MaximumBytesPerMessage = EMS::EngineMessage::MaximumPayloadSize - LengthFieldSize;

QByteArray floatPayload(float value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    QByteArray bytes(LengthFieldSize, '\0');
    qToLittleEndian(bits, bytes.data());
    return bytes;
}

} // namespace

WrexaConnection::WrexaConnection(int slotNumber,
                                 std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender)
    : m_slotNumber(slotNumber), m_sender(std::move(sender))
{
    send(EMS::EngineMessage::SerialBaud, floatPayload(LinkBaudRate));
}

void WrexaConnection::send(quint8 parameter, const QByteArray &payload) const
{
    EMS::EngineMessage::EngineHeader header;
    header.channel = 0;
    header.portBandBuss = quint16(m_slotNumber);
    header.module = EMS::EngineMessage::System;
    header.parameter = parameter;
    // Link bytes are a stream: a pending message must never be replaced by the next one.
    EMS::EngineMessage message(header, quint32(0), EMS::EngineMessage::AckRequired, false);
    message.setPayload(payload);
    if (m_sender)
        m_sender->post(message);
}

int64_t WrexaConnection::write(const uint8_t *data, int64_t size)
{
    if (!data || size <= 0)
        return 0;
    for (int64_t offset = 0; offset < size; offset += MaximumBytesPerMessage) {
        const int count = int(std::min<int64_t>(MaximumBytesPerMessage, size - offset));
        QByteArray payload(LengthFieldSize, '\0');
        qToLittleEndian(quint32(count), payload.data());
        payload.append(reinterpret_cast<const char *>(data + offset), count);
        send(EMS::EngineMessage::SerialData, payload);
    }
    return size;
}

void WrexaConnection::clearReceiveBuffer()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_received.clear();
}

uint8_t WrexaConnection::slotNumber() const
{
    return uint8_t(m_slotNumber & 0xff);
}

int64_t WrexaConnection::bytesAvailable() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received.size();
}

int64_t WrexaConnection::read(uint8_t *buffer, int64_t max)
{
    if (!buffer || max <= 0)
        return 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    const int count = int(std::min<int64_t>(max, m_received.size()));
    std::memcpy(buffer, m_received.constData(), std::size_t(count));
    m_received.remove(0, count);
    if (!m_received.isEmpty())
        qCDebug(uiLog) << "Data left in Wrexa read buffer after read" << m_received.size();
    return count;
}

void WrexaConnection::appendReceivedData(const QByteArray &data)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_received.append(data);
}

} // namespace Orvenna::UI
