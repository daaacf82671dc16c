#include "Logger.h"

#include "SurfaceLog.h"

#include <QtGlobal>

namespace Orvenna::Worksurface {

void Logger::debug(const QString &text) const
{
    if (m_settings && m_settings->debugEnabled())
        qCDebug(surfaceLog, "%s", text.toLocal8Bit().constData());
}

void Logger::info(const QString &text) const
{
    qCInfo(surfaceLog, "%s", text.toLocal8Bit().constData());
}

void Logger::warning(const QString &text) const
{
    qCWarning(surfaceLog, "%s", text.toLocal8Bit().constData());
}

void Logger::critical(const QString &text) const
{
    qCCritical(surfaceLog, "%s", text.toLocal8Bit().constData());
}

} // namespace Orvenna::Worksurface
