#pragma once

#include "Logger.h"
#include "Settings.h"
#include "SurfaceSettings.h"
#include "TaskPool.h"
#include "sections/ISectionInfo.h"
#include "sections/SectionInfoModel.h"
#include "serial/QmlControllerConnection.h"
#include "serial/SurfaceConnection.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QThread>

#include <array>
#include <memory>

class QQmlEngine;
class QJSEngine;

// The QML singleton "Surface": builds the surface on each start of "WorksurfaceThread".
class WorksurfaceFunctions : public QObject,
                             public QQmlParserStatus,
                             public Orvenna::Worksurface::ISectionInfoProvider
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(SurfaceSettings *settings READ settings CONSTANT)
    Q_PROPERTY(int buildNumber READ buildNumber CONSTANT)
    Q_PROPERTY(uchar masterSectionIndex READ masterSectionIndex NOTIFY masterSectionIndexChanged)
    Q_PROPERTY(uchar sectionCount READ sectionCount NOTIFY sectionCountChanged)
    Q_PROPERTY(uchar sectionStripCount READ sectionStripCount NOTIFY sectionStripCountChanged)
    Q_PROPERTY(bool isCalibrating READ isCalibrating NOTIFY isCalibratingChanged)
    Q_PROPERTY(FaderSettings *faders READ faders CONSTANT)
    Q_PROPERTY(SurfaceConnection *connection READ connection CONSTANT)
public:
    static constexpr int threadStopWaitMs = 200;

    WorksurfaceFunctions();
    ~WorksurfaceFunctions() override;

    static QObject *singletonProvider(QQmlEngine *engine, QJSEngine *scriptEngine);

    SurfaceSettings *settings() const { return m_settingsFace; }
    int buildNumber() const { return 0; }
    uchar masterSectionIndex() const { return m_settingsFace->masterSectionIndex(); }
    uchar sectionCount() const { return m_settingsFace->sectionCount(); }
    uchar sectionStripCount() const { return m_settingsFace->stripCount(); }
    bool isCalibrating() const;
    FaderSettings *faders() const { return m_faderSettings; }
    SurfaceConnection *connection() const { return m_connection; }

    Q_INVOKABLE SectionInfoModel *section(int index) const;
    Q_INVOKABLE void connect();
    Q_INVOKABLE void calibrate();

    Orvenna::Worksurface::ISectionInfo *getForSection(uint8_t sectionIndex) override;

    void classBegin() override {}
    void componentComplete() override {}

signals:
    void masterSectionIndexChanged();
    void sectionCountChanged();
    void sectionStripCountChanged();
    void isCalibratingChanged();
    void startCalibration();

private slots:
    void onStartSurfaceThread();
    void onStopSurfaceThread();
    void setFaderRestMode();

private:
    void stopSurfaceThread();
    std::unique_ptr<Orvenna::Worksurface::Surface> buildSurface();

    QThread m_thread;
    std::shared_ptr<Orvenna::Worksurface::Settings> m_settings;
    std::shared_ptr<Orvenna::Worksurface::TaskPool> m_taskPool;
    std::shared_ptr<Orvenna::Worksurface::QmlControllerConnection> m_controllers;
    std::shared_ptr<Orvenna::Worksurface::Logger> m_logger;
    SurfaceSettings *m_settingsFace;
    SurfaceConnection *m_connection;
    FaderSettings *m_faderSettings;
    std::array<SectionInfoModel *, 3> m_sectionModels;
};
