#include "serial/HardwareSerialConnection.h"

#include "SurfaceLog.h"

#include <QDebug>

namespace Orvenna::Worksurface {

HardwareSerialConnection::HardwareSerialConnection(uint8_t sectionIndex, QString portName, QObject *parent)
    : QObject(parent), m_sectionIndex(sectionIndex), m_portName(std::move(portName))
{
    connect(&m_port, &QSerialPort::readyRead, this, &HardwareSerialConnection::readSerialData);
    connect(&m_port, &QSerialPort::errorOccurred, this, &HardwareSerialConnection::handleSerialPortError);
}

bool HardwareSerialConnection::configurePort()
{
    return m_port.setBaudRate(QSerialPort::Baud115200, QSerialPort::AllDirections) &&
           m_port.setDataBits(QSerialPort::Data8) && m_port.setParity(QSerialPort::NoParity) &&
           m_port.setStopBits(QSerialPort::OneStop) && m_port.setFlowControl(QSerialPort::NoFlowControl);
}

void HardwareSerialConnection::open()
{
    if (m_port.isOpen())
        return;
    m_port.setPortName(m_portName);
    if (!m_port.open(QIODevice::ReadWrite)) {
        qCCritical(surfaceLog) << "Unable to open WS section" << int(m_sectionIndex)
                               << "serial port with name: " << m_portName;
        qCCritical(surfaceLog) << "Error was:" << m_port.error();
        return;
    }
    if (!configurePort()) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_outgoing.clear();
        }
        const QSerialPort::SerialPortError error = m_port.error();
        if (m_port.isOpen())
            m_port.close();
        qCCritical(surfaceLog) << "Unable to set WS section" << int(m_sectionIndex)
                               << "serial port properties for port: " << m_portName;
        qCCritical(surfaceLog) << "Error was:" << error;
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_outgoing.clear();
    qCDebug(surfaceLog) << "WS section" << int(m_sectionIndex) << "serial port:" << m_portName
                        << "ready and open.";
}

void HardwareSerialConnection::close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_outgoing.clear();
    if (m_port.isOpen())
        m_port.close();
}

void HardwareSerialConnection::send(const SerialMessage &message)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_outgoing.append(message.serialize());
    ++m_sentCount;
}

void HardwareSerialConnection::flush()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    write(m_outgoing);
    m_outgoing.clear();
}

void HardwareSerialConnection::writeBootloaderPacket(const BootloaderPacket &packet)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    write(packet.serialize());
}

// Called with the mutex held.
void HardwareSerialConnection::write(const QByteArray &bytes)
{
    if (!m_port.isOpen() || bytes.isEmpty())
        return;
    if (m_port.write(bytes) < 0) {
        qCCritical(surfaceLog) << "Unable to write data to WS section" << int(m_sectionIndex);
        qCCritical(surfaceLog) << "Error was:" << m_port.error();
    }
}

void HardwareSerialConnection::readSerialData()
{
    if (!m_port.isOpen())
        return;
    const QByteArray bytes = m_port.readAll();
    if (!bytes.isEmpty() && m_receiver)
        m_receiver->dataReceived(bytes);
}

void HardwareSerialConnection::handleSerialPortError(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::NoError:
        return;
    case QSerialPort::DeviceNotFoundError:
        qCDebug(surfaceLog) << "Unable to open connection to WS section" << int(m_sectionIndex)
                            << " Connection name:" << m_portName << "The device was not found.";
        return;
    case QSerialPort::WriteError:
        qCDebug(surfaceLog) << "Error while writing data to the serial port" << m_portName;
        return;
    case QSerialPort::ReadError:
        qCDebug(surfaceLog) << "Error while reading data from the serial port" << m_portName;
        return;
    case QSerialPort::TimeoutError:
        qCDebug(surfaceLog) << "Timeout error in serial port" << m_portName;
        return;
    default:
        qCDebug(surfaceLog) << "Serial port error in WS section" << int(m_sectionIndex)
                            << "Error core:" << error;
        return;
    }
}

} // namespace Orvenna::Worksurface
