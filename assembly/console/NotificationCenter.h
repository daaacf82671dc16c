#pragma once

#include <QMetaType>
#include <QObject>

namespace Orvenna::Core {

// A KLANG card's answer to writing its log to a USB key.
enum class KlangUsbLogWriteResult
{
    Written = 0,
    NoUsbKey = 1,
    NotEnoughSpace = 2,
    UnknownError = 3,
};

// Carries core events that the user must be told about to whoever listens.
// Emit from any thread; receivers on other threads get them queued. Nothing
// is kept for receivers that connect later.
class NotificationCenter : public QObject
{
    Q_OBJECT
public:
    static NotificationCenter *instance();

signals:
    void notifyTivaUpdateStarted(quint8 slot_number);
    void notifyTivaUpdateFinished(quint8 slot_number, bool was_success);
    void notifyFpgaUpdateStarted(quint8 slot_number);
    void notifyFpgaUpdateFinished(quint8 slot_number, bool was_success);
    void notifyRackUpdateRequired(quint8 slot_number, quint32 current_version, quint32 target_version);
    void notifyRackUpdateStarted(quint8 slot_number);
    void notifyRackUpdateFinished(quint8 slot_number, bool was_success);
    void notifyKlangUsbLogWriteResult(quint8 slot_number, Orvenna::Core::KlangUsbLogWriteResult result);
    void notifySampleRateFluctuation(float sample_rate);
    void notifyMaxPresetCountReachedBulk(quint16 max_count, quint16 uncreated);
    void notifyMaxPresetCountReached(quint16 max_count);

private:
    NotificationCenter();
};

} // namespace Orvenna::Core

Q_DECLARE_METATYPE(Orvenna::Core::KlangUsbLogWriteResult)
