/*
 * Lets a messenger run with no engine attached: sending is silent, while opening and closing each
 * log a warning.
 */
#include "engine/link/EngineConnection.h"

#include "engine/messages/EngineLog.h"

#include <QtDebug>

namespace EMS {

void EngineConnection::send(const QByteArray &) {}

void EngineConnection::open()
{
    qCWarning(engineLog) << "EMS: Open called when not in console.";
}

void EngineConnection::close()
{
    qCWarning(engineLog) << "EMS: Desktop engine connection closed";
}

} // namespace EMS
