/*
 * Makes one console port readable from QML, with its name, connection state, slot settings and
 * device list as properties. Settings go straight to the core port and no copy is kept here, so
 * bindings see a change only when the core reports it and one of the signals below is emitted. The
 * numbers of the enums matter, because values are cast from the core by number.
 */
#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace Orvenna::Core {
class IPort;
class IPortScanner;
class IWrexaPort;
class IWrexaPortScanner;
} // namespace Orvenna::Core

namespace UserInterface {

class IIODevice;
class IODeviceModel;
class ReceiverSocket;
class SenderSocket;

// One port of the console's I/O with its devices; card-slot ports add their MADI and slot settings,
// which the core port keeps.
class Port : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(ushort number READ number CONSTANT)
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY isConnectedChanged)
    Q_PROPERTY(bool conformsToHardware READ conformsToHardware NOTIFY conformsToCurrentHardwareChanged)
    Q_PROPERTY(
        bool connectedDeviceSupported READ connectedDeviceSupported NOTIFY connectedDeviceSupportedChanged)
    Q_PROPERTY(
        bool currentDeviceNotSupported READ currentDeviceNotSupported NOTIFY conformsToCurrentHardwareChanged)
    Q_PROPERTY(UserInterface::IODeviceModel *devices READ devices CONSTANT)
    Q_PROPERTY(MadiTransmitMode madiTransmitMode READ madiTransmitMode WRITE setMadiTransmitMode NOTIFY
                   madiTransmitModeChanged)
    Q_PROPERTY(bool madiTransmitModeSetToFixed READ madiTransmitModeSetToFixed NOTIFY madiTransmitModeChanged)
    Q_PROPERTY(PortType portType READ portType CONSTANT)
    Q_PROPERTY(PortDeviceType portDeviceType READ portDeviceType CONSTANT)
    Q_PROPERTY(bool hasSocketControlMode READ hasSocketControlMode NOTIFY hasSocketControlModeChanged)
    Q_PROPERTY(SocketControlMode socketControlMode READ socketControlMode WRITE setSocketControlMode NOTIFY
                   socketControlModeChanged)
    Q_PROPERTY(WrexaTarnakCardOperationMode wrexaCardOperationMode READ wrexaCardOperationMode WRITE
                   setWrexaCardOperationMode NOTIFY wrexaTarnakCardOperationModeChanged)

public:
    // Auto is also the answer for a port without a card slot.
    enum MadiTransmitMode
    {
        Auto = 0,
        QuennetControl = 1,
        Madi48K = 2,
        Madi96SMUX = 3,
        Madi96HighSpeed = 4,
    };
    Q_ENUM(MadiTransmitMode)

    enum PortType
    {
        // Also returned when there is no core port.
        PortInternal = 0,
        PortLocal = 1,
        PortWrexa = 2,
    };
    Q_ENUM(PortType)

    enum PortDeviceType
    {
        // Zero doubles as the answer when there is no core port.
        Empty = 0,
        Internal = 1,
        LocalIO = 2,
        Madi = 3,
        MadiCat5 = 4,
        LineIn = 5,
        LineOut = 6,
        Aes = 7,
        Pellion = 8,
        Aviom = 9,
        Dante = 10,
        Optocore = 11,
        SoundGrid = 12,
        MicIn = 13,
        Automixer = 14,
        DudidIzeroMe = 15,
        Tarnak = 16,
        // IODevice.cpp tests for this number too, to name such a device Dante 64.
        Dante6496 = 17,
        Klang = 18,
        Avb = 19,
    };
    Q_ENUM(PortDeviceType)

    enum SocketControlMode
    {
        // Also read from ports without a card slot, where hasSocketControlMode() is false.
        Full = 0,
        ReadOnly = 1,
    };
    Q_ENUM(SocketControlMode)

    enum WrexaTarnakCardOperationMode
    {
        // Also the value read from a port without a card slot.
        Cascade = 0,
        Redundant = 1,
    };
    Q_ENUM(WrexaTarnakCardOperationMode)

    Port(std::shared_ptr<Orvenna::Core::IPortScanner> scanner, IODeviceModel *devices, QObject *parent);

    QString name() const;
    // 0 when there is no core port, just as name() is then empty.
    ushort number() const;
    bool isConnected() const;
    bool conformsToHardware() const;
    bool connectedDeviceSupported() const;
    bool currentDeviceNotSupported() const;
    IODeviceModel *devices() const { return m_devices; }
    MadiTransmitMode madiTransmitMode() const;
    // Does nothing on a port without a card slot, and emits nothing itself; the change signal
    // comes from the core.
    void setMadiTransmitMode(MadiTransmitMode mode);
    bool madiTransmitModeSetToFixed() const;
    PortType portType() const;
    PortDeviceType portDeviceType() const;
    bool hasSocketControlMode() const;
    SocketControlMode socketControlMode() const;
    void setSocketControlMode(SocketControlMode mode);
    WrexaTarnakCardOperationMode wrexaCardOperationMode() const;
    void setWrexaCardOperationMode(WrexaTarnakCardOperationMode mode);

    // Asks the scanner anew on each call; null if the port was made without a scanner.
    std::shared_ptr<Orvenna::Core::IPort> corePort() const;
    // Null unless this is a card-slot port.
    std::shared_ptr<Orvenna::Core::IWrexaPort> wrexaPort() const;

    // The four lookups search visible devices only and return null for a null argument or when
    // nothing matches.
    Q_INVOKABLE UserInterface::SenderSocket *
    findSenderForReceiverSocket(UserInterface::ReceiverSocket *socket) const;
    Q_INVOKABLE UserInterface::ReceiverSocket *
    findReceiverForSenderSocket(UserInterface::SenderSocket *socket) const;
    Q_INVOKABLE UserInterface::IIODevice *
    findDeviceForSenderSocket(UserInterface::SenderSocket *socket) const;
    Q_INVOKABLE UserInterface::IIODevice *
    findDeviceForReceiverSocket(UserInterface::ReceiverSocket *socket) const;

signals:
    // Sent when the core's device count changes; the port does not rebuild its device model
    // itself.
    void portContentsChanged();
    // Also refreshes madiTransmitModeSetToFixed, which is derived from the same core value.
    void madiTransmitModeChanged();
    void portDeviceTypeChanged();
    void isConnectedChanged();
    void conformsToCurrentHardwareChanged();
    void connectedDeviceSupportedChanged();
    void socketControlModeChanged();
    void hasSocketControlModeChanged();
    void wrexaTarnakCardOperationModeChanged();

private:
    // Called once, from the constructor, and only with m_wrexaPort set, which it dereferences
    // unchecked.
    void relayCardSlotSignals();

    // Must stay declared before the next two members, which are initialised from it.
    const std::shared_ptr<Orvenna::Core::IPortScanner> m_scanner;
    // Set for card-slot ports only.
    const std::shared_ptr<Orvenna::Core::IWrexaPort> m_wrexaPort;
    // Set exactly when m_wrexaPort is; it answers whether the hardware conforms and the connected
    // device is supported.
    const std::shared_ptr<Orvenna::Core::IWrexaPortScanner> m_wrexaScanner;
    // Not owned; the find methods use it unchecked, so it must not be null when they run.
    IODeviceModel *const m_devices;
};

} // namespace UserInterface
