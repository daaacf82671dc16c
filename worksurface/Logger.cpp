#include "Logger.h"

#include <QtGlobal>

namespace Orvenna::Worksurface {

void Logger::debug(const QString &text) const
{
    if (m_settings && m_settings->debugEnabled())
        qDebug("%s", text.toLocal8Bit().constData());
}

void Logger::info(const QString &text) const
{
    qInfo("%s", text.toLocal8Bit().constData());
}

void Logger::warning(const QString &text) const
{
    qWarning("%s", text.toLocal8Bit().constData());
}

void Logger::critical(const QString &text) const
{
    qCritical("%s", text.toLocal8Bit().constData());
}

} // namespace Orvenna::Worksurface
