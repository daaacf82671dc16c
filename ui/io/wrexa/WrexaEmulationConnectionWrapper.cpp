#include "ui/io/wrexa/WrexaEmulationConnectionWrapper.h"

#include "ui/UiLog.h"

#include <QDebug>

WrexaEmulationConnectionWrapper::WrexaEmulationConnectionWrapper(
    std::shared_ptr<Tervane::Wrexa::IWrexaConnection> connection)
    : m_connection(std::move(connection))
{}

void WrexaEmulationConnectionWrapper::clearReceiveBuffer()
{
    m_connection->clearReceiveBuffer();
}

uint8_t WrexaEmulationConnectionWrapper::slotNumber() const
{
    return m_connection->slotNumber();
}

int64_t WrexaEmulationConnectionWrapper::bytesAvailable() const
{
    return m_connection->bytesAvailable();
}

int64_t WrexaEmulationConnectionWrapper::read(uint8_t *buffer, int64_t max)
{
    return m_connection->read(buffer, max);
}

int64_t WrexaEmulationConnectionWrapper::write(const uint8_t *data, int64_t size)
{
    return m_connection->write(data, size);
}

void WrexaEmulationConnectionWrapper::appendReceivedData(const QByteArray &)
{
    qCDebug(uiLog) << "Emulation connection received Wrexa data......";
}
