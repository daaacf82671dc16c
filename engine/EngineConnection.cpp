/*
 * Off-console engine link: sent data is discarded, and opening or closing it only logs a warning.
 */
#include "EngineConnection.h"

#include <QtDebug>

namespace EMS {

void EngineConnection::send(const QByteArray &) {}

void EngineConnection::open()
{
    qWarning() << "EMS: Open called when not in console.";
}

void EngineConnection::close()
{
    qWarning() << "EMS: Desktop engine connection closed";
}

} // namespace EMS
