#pragma once

#include "engine/IMeterList.h"

#include <QHash>
#include <QTimer>

#include <atomic>
#include <memory>

namespace Orvenna::Engine {
class IEngineMessageSender;
}

namespace EMS {

class OscAddressDictionary;

// Tells the engine which route to measure in which slot, re-sending the table within 100 ms of a
// change, and turns received meter blocks back into values per meter.
class MeterList : public IMeterList
{
    Q_OBJECT
public:
    static constexpr int CheckIntervalMs = 100;

    MeterList(std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender,
              std::shared_ptr<const OscAddressDictionary> dictionary, QObject *parent = nullptr);

    // The key of a meter: the hash of its address text; the hash of the empty text without one.
    uint meterIdHash(const ConsoleMessage &message) const;

    void addMeter(uint meterIdHash, quint64 route) override;
    void addMeter(const ConsoleMessage &message, quint64 route) override;
    void removeMeter(uint meterIdHash) override;
    void removeMeter(const ConsoleMessage &message) override;
    void sendMeterSlots() override;
    void stopMeterStream() override;
    void receiveMeterBlock(const QByteArray &payload) override;
    void acknowledgeMeterCount(quint32 count) override;

public slots:
    void checkNeedsSending();

private:
    void sendTable(bool always);
    void sendCount(quint32 count);

    const std::shared_ptr<Orvenna::Engine::IEngineMessageSender> m_sender;
    const std::shared_ptr<const OscAddressDictionary> m_dictionary;
    QHash<uint, quint64> m_meters;
    QHash<quint16, uint> m_slots;
    QTimer m_timer;
    bool m_streaming = false;
    std::atomic<bool> m_dirty{false};
    std::atomic<bool> m_accepted{false};
};

} // namespace EMS
