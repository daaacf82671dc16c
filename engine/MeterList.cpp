/*
 * Numbers the wanted meters into slots, posts the slot table with its count, and maps received
 * records back to meter keys. Adding or removing a meter only marks the table dirty; sendTable()
 * rebuilds it later, from the timer or on request. After a rebuild, meter blocks are dropped until
 * acknowledgeMeterCount() sees the current number of meters.
 */
#include "engine/MeterList.h"

#include "engine/OscAddressDictionary.h"
#include "engine/link/IEngineMessageSender.h"

#include "engine/messages/EngineMessage.h"

namespace EMS {

namespace {

constexpr int RecordSize = 4;

// The table frames are not replaceable: Count and Slot 0 share channel 0, so coalescing would let a
// Count n replace a pending Count 0 and sort it between Slot 0 and Slot 1. In posting order the engine
// sees the stream withdrawn, the new slots, then the new count.
EngineMessage tableFrame(quint16 channel, quint8 parameter)
{
    return EngineMessage(channel, 0, EngineMessage::Meters, parameter, false);
}

} // namespace

MeterList::MeterList(std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender,
                     std::shared_ptr<const OscAddressDictionary> dictionary, QObject *parent)
    : IMeterList(parent), m_sender(std::move(sender)), m_dictionary(std::move(dictionary))
{
    m_timer.setInterval(CheckIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &MeterList::checkNeedsSending);
}

uint MeterList::meterIdHash(const ConsoleMessage &message) const
{
    // addMeter() derives its key from the same text with the same seed 0; any difference would
    // keep removeMeter() from finding the meter.
    return qHash(QString::fromUtf8(m_dictionary->toOscPath(message)), 0);
}

void MeterList::addMeter(uint meterIdHash, quint64 route)
{
    m_dirty.exchange(true);
    m_meters.insert(meterIdHash, route);
}

void MeterList::addMeter(const ConsoleMessage &message, quint64 route)
{
    const QByteArray path = m_dictionary->toOscPath(message);
    if (path.isEmpty())
        return;
    addMeter(qHash(QString::fromUtf8(path), 0), route);
}

void MeterList::removeMeter(uint meterIdHash)
{
    if (m_meters.remove(meterIdHash) > 0)
        m_dirty.exchange(true);
}

void MeterList::removeMeter(const ConsoleMessage &message)
{
    const uint hash = meterIdHash(message);
    emit resetMeter(hash);
    removeMeter(hash);
}

void MeterList::checkNeedsSending()
{
    sendTable(false);
}

void MeterList::sendMeterSlots()
{
    sendTable(true);
}

void MeterList::sendTable(bool always)
{
    if (!always && !m_dirty.load())
        return;
    if (m_dirty.load()) {
        if (m_streaming) {
            sendCount(0);
            m_streaming = false;
            m_timer.stop();
        }
        // The slots are numbered afresh in hash order, so a slot may now stand for another meter,
        // and a block measured for the old table would reach the wrong one.
        m_accepted.exchange(false);
        m_slots.clear();
        quint16 slot = 0;
        for (auto it = m_meters.cbegin(); it != m_meters.cend(); ++it, ++slot) {
            EngineMessage frame = tableFrame(slot, EngineMessage::Slot);
            frame.setPayload(it.value());
            m_sender->post(frame);
            m_slots.insert(slot, it.key());
        }
        m_dirty.exchange(false);
    }
    // Also reached with a clean table when always is set: then only the count goes out, which
    // restarts the stream after stopMeterStream().
    if (!m_slots.isEmpty()) {
        sendCount(quint32(m_slots.size()));
        m_streaming = true;
        m_timer.start();
    }
}

void MeterList::sendCount(quint32 count)
{
    EngineMessage frame = tableFrame(0, EngineMessage::Count);
    frame.setPayload(count);
    m_sender->post(frame);
}

void MeterList::stopMeterStream()
{
    sendCount(0);
    m_streaming = false;
    m_timer.stop();
}

void MeterList::receiveMeterBlock(const QByteArray &payload)
{
    if (m_dirty.load() || !m_accepted.load())
        return;
    const auto *bytes = reinterpret_cast<const uchar *>(payload.constData());
    for (int at = 0; at + RecordSize <= payload.size(); at += RecordSize) {
        // A record is value, peak and slot, the slot with its low byte first: bytes 10, 20, 2, 1
        // give value 10, peak 20 and slot 2 + 256 = 258. An incomplete record at the end is
        // ignored.
        const quint16 slot = quint16(bytes[at + 2] | bytes[at + 3] << 8);
        const auto it = m_slots.constFind(slot);
        if (it != m_slots.constEnd())
            emit sendMeterData(*it, bytes[at], bytes[at + 1]);
    }
}

void MeterList::acknowledgeMeterCount(quint32 count)
{
    // With three meters, an acknowledgement of the withdrawing count 0 changes nothing, while 3
    // lets the blocks through.
    if (count == quint32(m_meters.size()))
        m_accepted.exchange(true);
}

} // namespace EMS
