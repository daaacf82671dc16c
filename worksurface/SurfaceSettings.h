#pragma once

#include "Settings.h"

#include <QObject>

#include <memory>

// QML's face of the shared surface settings.
class SurfaceSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(SurfaceType type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(SurfaceMode mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(bool debugEnabled READ debugEnabled WRITE setDebugEnabled NOTIFY debugEnabledChanged)
public:
    enum SurfaceType
    {
        Hardware = 0,
        Software = 1
    };
    Q_ENUM(SurfaceType)
    enum SurfaceMode
    {
        Unknown = 0,
        Zorlo = 1,
        Qesk = 2
    };
    Q_ENUM(SurfaceMode)

    SurfaceSettings(std::shared_ptr<Orvenna::Worksurface::ISettings> settings, QObject *parent);

    SurfaceType type() const { return SurfaceType(m_settings->type()); }
    void setType(SurfaceType type);
    SurfaceMode mode() const { return SurfaceMode(m_settings->mode()); }
    void setMode(SurfaceMode mode);
    bool debugEnabled() const { return m_settings->debugEnabled(); }
    void setDebugEnabled(bool enabled);

    Q_INVOKABLE void enumerateUpdatePaths() const;

    uint8_t sectionCount() const { return m_settings->sectionCount(); }
    uint8_t stripCount() const { return m_settings->stripCount(); }
    uint8_t masterStripCount() const { return m_settings->masterStripCount(); }
    uint8_t masterSectionIndex() const { return m_settings->masterSectionIndex(); }

signals:
    void typeChanged();
    void modeChanged();
    void masterSectionIndexChanged();
    void sectionCountChanged();
    void debugEnabledChanged();

private:
    std::shared_ptr<Orvenna::Worksurface::ISettings> m_settings;
};

// Holder of the fader rest modes for QML.
class RestMode : public QObject
{
    Q_OBJECT
public:
    enum Type
    {
        ForceMinimum = 0,
        KeepCurrent = 1
    };
    Q_ENUM(Type)
};

class FaderSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(RestMode::Type restMode READ restMode WRITE setRestMode NOTIFY restModeChanged)
public:
    using QObject::QObject;

    RestMode::Type restMode() const { return m_restMode; }
    void setRestMode(RestMode::Type restMode);

signals:
    void restModeChanged();

private:
    RestMode::Type m_restMode = RestMode::ForceMinimum;
};
