#pragma once

#include "serial/ISerialConnection.h"

#include <QObject>
#include <QSerialPort>

#include <mutex>

namespace Orvenna::Worksurface {

// A section's link on a serial port at 115200 baud, 8N1, no flow control.
class HardwareSerialConnection : public QObject, public ISerialConnection
{
    Q_OBJECT
public:
    HardwareSerialConnection(uint8_t sectionIndex, QString portName, QObject *parent = nullptr);

    bool isOpen() const override { return m_port.isOpen(); }
    int64_t sentCount() const override { return m_sentCount; }
    void setDataReceiver(ISerialDataReceiver *receiver) override { m_receiver = receiver; }
    void open() override;
    void close() override;
    void writeBootloaderPacket(const BootloaderPacket &packet) override;
    void send(const SerialMessage &message) override;
    void flush() override;

private slots:
    void readSerialData();
    void handleSerialPortError(QSerialPort::SerialPortError error);

private:
    bool configurePort();
    void write(const QByteArray &bytes);

    const uint8_t m_sectionIndex;
    const QString m_portName;
    QSerialPort m_port;
    ISerialDataReceiver *m_receiver = nullptr;
    QByteArray m_outgoing;
    std::mutex m_mutex;
    int64_t m_sentCount = 0;
};

} // namespace Orvenna::Worksurface
