#include "SurfaceSettings.h"

#include "SurfaceLog.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

SurfaceSettings::SurfaceSettings(std::shared_ptr<Orvenna::Worksurface::ISettings> settings, QObject *parent)
    : QObject(parent), m_settings(std::move(settings))
{}

void SurfaceSettings::setType(SurfaceType type)
{
    if (type == this->type())
        return;
    m_settings->setType(uint8_t(type));
    emit typeChanged();
}

void SurfaceSettings::setMode(SurfaceMode mode)
{
    if (mode == this->mode())
        return;
    m_settings->setMode(uint8_t(mode));
    emit modeChanged();
    emit masterSectionIndexChanged();
    emit sectionCountChanged();
}

void SurfaceSettings::setDebugEnabled(bool enabled)
{
    if (enabled == debugEnabled())
        return;
    m_settings->setDebugEnabled(enabled);
    emit debugEnabledChanged();
}

void SurfaceSettings::enumerateUpdatePaths() const
{
    for (const QString &path : {QDir::homePath() + QStringLiteral("/.firmware/worksurface.bin"),
                                QStringLiteral(":/firmware/worksurface.bin")})
        qCDebug(surfaceLog) << "Path:" << path << " --> Exists:" << QFileInfo::exists(path);
}

void FaderSettings::setRestMode(RestMode::Type restMode)
{
    if (restMode == m_restMode)
        return;
    m_restMode = restMode;
    emit restModeChanged();
}
