/*
 * Plays the far end of a serial link in memory. Messages collect in a pending buffer until flush()
 * hands them on as one block, which is recorded and then passed to the answer script; bootloader
 * packets skip the buffer and the sent count. The script may call reply(), which reaches the
 * receiver within the same call, provided one has been set.
 */
#pragma once

#include "worksurface/serial/ISerialConnection.h"

#include <functional>
#include <vector>

// An in-process section end: records what is written and answers through a script.
class ScriptedLink : public Orvenna::Worksurface::ISerialConnection
{
public:
    using Answer = std::function<void(ScriptedLink &, const QByteArray &written)>;

    bool isOpen() const override { return m_open; }
    int64_t sentCount() const override { return m_sent; }
    void setDataReceiver(Orvenna::Worksurface::ISerialDataReceiver *receiver) override
    {
        m_receiver = receiver;
    }
    void open() override
    {
        m_open = true;
        ++opens;
    }
    void close() override
    {
        m_open = false;
        m_pending.clear();
    }
    void writeBootloaderPacket(const Orvenna::Worksurface::BootloaderPacket &packet) override
    {
        written(packet.serialize());
    }
    void send(const Orvenna::Worksurface::SerialMessage &message) override
    {
        m_pending.append(message.serialize());
        ++m_sent;
    }
    void flush() override
    {
        ++flushes;
        // Emptied before written(), because the script may lead to another send and flush in this
        // call, and bytes still pending would go out twice.
        const QByteArray bytes = m_pending;
        m_pending.clear();
        if (!bytes.isEmpty())
            written(bytes);
    }

    // Bytes from the section to the plug-in.
    void reply(const QByteArray &bytes)
    {
        if (m_receiver)
            m_receiver->dataReceived(bytes);
    }

    Answer answer;
    // One entry per block, so a flush with nothing pending raises flushes but adds nothing here.
    std::vector<QByteArray> writes;
    int flushes = 0;
    int opens = 0;

    QByteArray allWritten() const
    {
        QByteArray all;
        for (const auto &bytes : writes)
            all += bytes;
        return all;
    }

private:
    void written(const QByteArray &bytes)
    {
        writes.push_back(bytes);
        if (answer)
            answer(*this, bytes);
    }

    bool m_open = false;
    int64_t m_sent = 0;
    QByteArray m_pending;
    Orvenna::Worksurface::ISerialDataReceiver *m_receiver = nullptr;
};
