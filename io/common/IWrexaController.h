#pragma once

#include "model/io/SyncSourceOption.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace Orvenna {

class IWrexaStatusListener;

// The card-slot controller as the engine side and the user interface reach it. Slots are named by
// their index, 0 or 1. The sync source, disconnect, status, update and conform requests may come from
// any thread; the others run in the caller's thread.
class IWrexaController
{
public:
    virtual ~IWrexaController() = default;

    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isSyncSourceAvailable(Orvenna::SyncSourceOption option) = 0;
    virtual void setSyncSource(Orvenna::SyncSourceOption option) = 0;
    virtual void disconnectCard(quint16 slotIndex) = 0;
    // Link bytes the engine delivered for the slot.
    virtual void appendReceivedData(quint8 slotIndex, const QByteArray &data) = 0;
    virtual void requestCardStatus(quint16 slotIndex) = 0;
    virtual void startFullCardUpdate(quint16 slotIndex) = 0;
    virtual void startTivaFirmwareUpdate(quint16 slotIndex, const QString &firmwareFile) = 0;
    virtual void startFpgaFirmwareUpdate(quint16 slotIndex, const QString &firmwareFile) = 0;
    virtual void conformSlotToHardware(quint16 slotIndex) = 0;
    virtual void resetPortData(quint16 slotIndex) = 0;
    // Kept weakly.
    virtual void addStatusListener(const std::shared_ptr<IWrexaStatusListener> &listener) = 0;
};

} // namespace Orvenna
