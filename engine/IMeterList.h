#pragma once

#include "engine/messages/ConsoleMessage.h"

#include <QByteArray>
#include <QObject>

namespace EMS {

// The meters the engine side wants, numbered into the engine's meter slots. Meters are keyed by the
// hash of their address text, as the console's meter store keys them.
class IMeterList : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void addMeter(uint meterIdHash, quint64 route) = 0;
    virtual void addMeter(const ConsoleMessage &message, quint64 route) = 0;
    virtual void removeMeter(uint meterIdHash) = 0;
    virtual void removeMeter(const ConsoleMessage &message) = 0;
    // Sends the slot table and its count even when nothing changed.
    virtual void sendMeterSlots() = 0;
    virtual void stopMeterStream() = 0;
    virtual void receiveMeterBlock(const QByteArray &payload) = 0;
    virtual void acknowledgeMeterCount(quint32 count) = 0;

signals:
    void sendMeterData(uint meter_id_hash, uchar value, uchar peak);
    void resetMeter(uint meter_id_hash);
    void resetMeters();
};

} // namespace EMS
