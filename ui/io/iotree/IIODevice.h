/*
 * Declares the abstract device that QML reads: its cards, type, names and hardware state. It
 * shares its name with the core class, which it hands out through a weak pointer.
 */
#pragma once

#include "ui/io/iotree/DeviceTypeClass.h"

#include <QObject>
#include <QString>

#include <memory>

namespace OrvennaCore {
class IIODevice;
}

namespace UserInterface {

class CardModel;

// A device of a port as QML shows it ("IODevice").
class IIODevice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(UserInterface::CardModel *cards READ cards CONSTANT)
    Q_PROPERTY(UserInterface::DeviceTypeClass::DeviceType deviceType READ deviceType CONSTANT)
    Q_PROPERTY(bool conformsToHardware READ conformsToHardware NOTIFY conformsToHardwareChanged)
    Q_PROPERTY(QString deviceName READ deviceName CONSTANT)
    Q_PROPERTY(QString deviceNameShort READ deviceNameShort CONSTANT)

public:
    using QObject::QObject;

    // Declared CONSTANT, so QML may read it once; an implementation must keep the same model for
    // its lifetime.
    virtual CardModel *cards() const = 0;
    virtual DeviceTypeClass::DeviceType deviceType() const = 0;
    virtual QString deviceName() const = 0;
    virtual QString deviceNameShort() const = 0;
    virtual bool cardCountDiffers() const = 0;
    // Callers must lock the result and be ready for a device that is gone.
    virtual std::weak_ptr<OrvennaCore::IIODevice> coreDevice() const = 0;
    Q_INVOKABLE virtual bool hasCardsWithReceiverSockets() const = 0;
    Q_INVOKABLE virtual bool hasCardsWithSenderSockets() const = 0;
    // Unlike the other properties this one may change, and the implementation must then emit the
    // signal below.
    virtual bool conformsToHardware() const = 0;

signals:
    void conformsToHardwareChanged();
};

} // namespace UserInterface
