/*
 * Declares the record for one socket row, which ties a socket to its port, device and card. It
 * inherits QObject for its signal, and QObject has to stay the first base class because Qt's moc
 * requires that. Values arrive through the constructor; afterwards the repository may overwrite
 * them with the plain setters, while the id stays fixed.
 */
#pragma once

#include "model/io/ISocketInfo.h"

#include <QObject>

#include <cstdint>

namespace OrvennaDatabase {

// One row of table SocketInfo. Only the control mode announces its changes; the plain
// setters serve the repository, which writes the refreshed row itself.
class SqlSocketInfo : public QObject, public Orvenna::Core::ISocketInfo
{
    Q_OBJECT
public:
    // The only constructor, and it sets every field; no field has a default of its own.
    SqlSocketInfo(std::uint64_t id, int socketInfoType, int portType, quint16 portNumber, int socketType,
                  quint16 socketHWNumber, quint16 socketNumber, int socketControlMode, int portDeviceType,
                  int deviceType, quint16 deviceNumber, int cardType, quint16 cardNumber);

    quint64 id() const override { return m_id; }
    int socketInfoType() const override { return m_socketInfoType; }
    int socketType() const override { return m_socketType; }
    quint16 socketHWNumber() const override { return m_socketHWNumber; }
    quint16 socketNumber() const override { return m_socketNumber; }
    int socketControlMode() const override { return m_socketControlMode; }
    int portType() const override { return m_portType; }
    quint16 portNumber() const override { return m_portNumber; }
    int portDeviceType() const override { return m_portDeviceType; }
    int deviceType() const override { return m_deviceType; }
    quint16 deviceNumber() const override { return m_deviceNumber; }
    int cardType() const override { return m_cardType; }
    quint16 cardNumber() const override { return m_cardNumber; }
    // Stores the mode and emits dataChanged if it differs from the current one.
    void setSocketControlMode(int mode) override;

    void setSocketInfoType(int value) { m_socketInfoType = value; }
    // The repository indexes its records by port type and port number. Changing either on a
    // tracked record leaves it under its old port until the index is rebuilt, so these two setters
    // belong under the repository's list lock, followed by reindexLocked.
    void setPortType(int value) { m_portType = value; }
    void setPortNumber(quint16 value) { m_portNumber = value; }
    void setSocketType(int value) { m_socketType = value; }
    void setSocketHWNumber(quint16 value) { m_socketHWNumber = value; }
    void setSocketNumber(quint16 value) { m_socketNumber = value; }
    void setPortDeviceType(int value) { m_portDeviceType = value; }
    void setDeviceType(int value) { m_deviceType = value; }
    void setDeviceNumber(quint16 value) { m_deviceNumber = value; }
    void setCardType(int value) { m_cardType = value; }
    void setCardNumber(quint16 value) { m_cardNumber = value; }

signals:
    // Emitted by setSocketControlMode alone; the inline setters above stay silent.
    void dataChanged();

private:
    // Identifies the row in updates and deletes, and survives a refresh of all the other key
    // values.
    const std::uint64_t m_id;
    int m_socketInfoType;
    int m_portType;
    quint16 m_portNumber;
    int m_socketType;
    quint16 m_socketHWNumber;
    quint16 m_socketNumber;
    int m_socketControlMode;
    int m_portDeviceType;
    int m_deviceType;
    quint16 m_deviceNumber;
    int m_cardType;
    quint16 m_cardNumber;
};

} // namespace OrvennaDatabase
