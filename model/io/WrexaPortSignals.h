/*
 * Holds no state and only announces changes: the two mode signals carry the new mode, the others
 * carry nothing, so a slot must read what changed from elsewhere.
 */
#pragma once

#include "model/io/WrexaCardModes.h"

#include <QObject>

namespace Orvenna::Core {

// Change signals of a card-slot port.
class WrexaPortSignals : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void portDeviceTypeChanged();
    void deviceCountChanged();
    void portHardwareConformed();
    // The full namespace matters because string-based connects compare the type as written.
    void madiTransmitModeChanged(Orvenna::Core::MadiTransmitMode mode);
    void wrexaTarnakCardOperationModeChanged(Orvenna::Core::WrexaTarnakCardOperationMode mode);
    void hasSocketControlModeChanged();
    void socketControlModeChanged();
    void conformsToCurrentHardwareChanged();
    void connectedDeviceSupportedChanged();
};

} // namespace Orvenna::Core
