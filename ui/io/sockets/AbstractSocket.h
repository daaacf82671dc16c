#pragma once

#include "ui/io/sockets/SocketModeClass.h"
#include "ui/io/sockets/SocketTypeClass.h"

#include <QObject>

namespace UserInterface {

// The common QML face of receiver and sender sockets. Device, card and port types are the core's numbers.
class AbstractSocket : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ushort number READ number CONSTANT)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString fullName READ fullName NOTIFY fullNameChanged)
    Q_PROPERTY(UserInterface::SocketTypeClass::SocketType type READ type NOTIFY typeChanged)
    Q_PROPERTY(UserInterface::SocketModeClass::SocketMode mode READ mode NOTIFY modeChanged)
    Q_PROPERTY(QString socketModeText READ socketModeText NOTIFY socketModeTextChanged)
    Q_PROPERTY(int deviceType READ deviceType NOTIFY deviceTypeChanged)
    Q_PROPERTY(int portType READ portType NOTIFY portTypeChanged)
    Q_PROPERTY(ushort portNumber READ portNumber NOTIFY portNumberChanged)

public:
    explicit AbstractSocket(QObject *parent);

    virtual ushort number() const = 0;
    virtual QString name() const;
    virtual QString fullName() const;
    virtual SocketTypeClass::SocketType type() const = 0;
    virtual SocketModeClass::SocketMode mode() const = 0;
    virtual QString socketModeText() const;
    // The core device type, with the MADI stage rack (24) shown as 19.
    virtual int deviceType() const = 0;
    virtual int cardType() const = 0;
    virtual int portType() const = 0;
    virtual ushort portNumber() const = 0;

signals:
    void nameChanged();
    void fullNameChanged();
    void typeChanged();
    void modeChanged();
    void socketModeTextChanged();
    void deviceTypeChanged();
    void portTypeChanged();
    void portNumberChanged();

protected:
    // The name by socket type, for sockets that have no name of their own.
    QString defaultName() const;
    static int shownDeviceType(int coreDeviceType);

private:
    QString lineInputName() const;
    QString lineOutputName() const;
};

} // namespace UserInterface
