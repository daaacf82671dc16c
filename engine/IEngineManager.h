/*
 * Lets callers drive the engine side and hear from it without knowing the class behind it.
 * Messages and sending control go in through pure virtual methods; meter values, code dates and
 * sample rates come back as signals.
 */
#pragma once

#include "engine/messages/ConsoleMessage.h"
#include "engine/messages/EngineMessage.h"
#include "engine/messages/MeterMessageType.h"

#include <QDate>
#include <QObject>

namespace EMS {

class SoloChannel;

// The engine side's centre as the engine adapter reaches it.
class IEngineManager : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void processConsoleMessage(const EMS::ConsoleMessage &message) = 0;
    virtual void processMeterMessage(EMS::MeterMessageType type, float value) = 0;
    virtual void stop() = 0;
    virtual void enableSending() = 0;
    virtual void disableSending(bool firstLoad) = 0;
    virtual void beforeReload() = 0;
    virtual void setSyncSource(int option) = 0;
    // The solo channel at that position, or null.
    virtual SoloChannel *soloChannel(int index) const = 0;

public slots:
    virtual void sendEngineMessage(EMS::EngineMessage message) = 0;

signals:
    void meterDataAvailable(uint meterHashId, uchar value, uchar peak);
    void resetMeter(uint meter_hash_id);
    void resetAllMeters();
    void codeDatesAvailable(QDate sharcDate, QDate fpgaDate);
    // AudioPort is a custom type, so a connection across threads needs it known to Qt's meta-type
    // system before it can be queued.
    void sampleRateChanged(EMS::ConsoleMessage::AudioPort audioPort, float sampleRate);
};

} // namespace EMS
