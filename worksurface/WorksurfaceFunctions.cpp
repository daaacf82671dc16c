#include "WorksurfaceFunctions.h"

#include "elements/ComponentFactory.h"
#include "sections/SectionFactory.h"
#include "serial/ConnectionFactory.h"
#include "serial/RootSerialMessageHandler.h"
#include "serial/SerialConnectionFactory.h"
#include "serial/SerialMessageQueue.h"

using namespace Orvenna::Worksurface;

WorksurfaceFunctions::WorksurfaceFunctions()
    : m_settings(std::make_shared<Settings>()), m_controllers(std::make_shared<QmlControllerConnection>()),
      m_logger(std::make_shared<Logger>(m_settings)), m_settingsFace(new SurfaceSettings(m_settings, this)),
      m_connection(new SurfaceConnection(m_controllers, this)),
      m_faderSettings(new FaderSettings(this)), m_sectionModels{new SectionInfoModel(0, this),
                                                                new SectionInfoModel(1, this),
                                                                new SectionInfoModel(2, this)}
{
    QObject::connect(m_settingsFace, &SurfaceSettings::masterSectionIndexChanged, this,
                     &WorksurfaceFunctions::masterSectionIndexChanged);
    QObject::connect(m_settingsFace, &SurfaceSettings::sectionCountChanged, this,
                     &WorksurfaceFunctions::sectionCountChanged);
    QObject::connect(m_faderSettings, &FaderSettings::restModeChanged, this,
                     &WorksurfaceFunctions::setFaderRestMode);
    m_thread.setObjectName(QStringLiteral("WorksurfaceThread"));
    QObject::connect(&m_thread, &QThread::started, this, &WorksurfaceFunctions::onStartSurfaceThread);
    QObject::connect(&m_thread, &QThread::finished, this, &WorksurfaceFunctions::onStopSurfaceThread);
}

WorksurfaceFunctions::~WorksurfaceFunctions()
{
    stopSurfaceThread();
    // The surface goes before the pool and the registry its parts refer to.
    delete m_connection;
}

QObject *WorksurfaceFunctions::singletonProvider(QQmlEngine *, QJSEngine *)
{
    return new WorksurfaceFunctions;
}

bool WorksurfaceFunctions::isCalibrating() const
{
    return m_connection->surface() && m_connection->surface()->isCalibrating();
}

SectionInfoModel *WorksurfaceFunctions::section(int index) const
{
    if (index < 0 || index >= int(m_sectionModels.size()))
        return nullptr;
    return m_sectionModels[size_t(index)];
}

ISectionInfo *WorksurfaceFunctions::getForSection(uint8_t sectionIndex)
{
    return section(sectionIndex);
}

void WorksurfaceFunctions::connect()
{
    stopSurfaceThread();
    m_controllers->clearSectionReceivers();
    m_thread.start();
}

void WorksurfaceFunctions::calibrate()
{
    emit startCalibration();
}

// The thread runs an empty event loop: it always stops on quit.
void WorksurfaceFunctions::stopSurfaceThread()
{
    if (!m_thread.isRunning())
        return;
    m_thread.quit();
    m_thread.wait();
}

std::unique_ptr<Surface> WorksurfaceFunctions::buildSurface()
{
    ConnectionFactory connectionFactory(std::make_unique<SerialConnectionFactory>(m_controllers, m_logger),
                                        m_taskPool, m_logger);
    SectionFactory sectionFactory(this, std::make_unique<ComponentFactory>(m_taskPool));
    std::vector<std::shared_ptr<Section>> sections;
    std::vector<std::shared_ptr<ISectionConnection>> connections;
    for (uint8_t index = 0; index < m_settings->sectionCount(); ++index) {
        auto handler = std::make_shared<RootSerialMessageHandler>();
        auto queue = std::make_shared<SerialMessageQueue>();
        sections.push_back(sectionFactory.create(*m_settings, *handler, queue, index));
        connections.push_back(connectionFactory.create(index, handler, queue, m_settings));
    }
    if (sections.empty())
        return nullptr;
    return std::make_unique<Surface>(std::move(sections), std::move(connections));
}

void WorksurfaceFunctions::onStartSurfaceThread()
{
    // A model without sections keeps the previous surface as it is, stopped.
    if (m_settings->sectionCount() == 0)
        return;
    if (m_taskPool)
        m_taskPool->stop();
    m_taskPool = std::make_shared<TaskPool>();
    m_taskPool->start();
    auto surface = buildSurface();
    QObject::connect(this, &WorksurfaceFunctions::startCalibration, surface.get(), &Surface::calibrate);
    QObject::connect(surface.get(), &Surface::isCalibratingChanged, this,
                     &WorksurfaceFunctions::isCalibratingChanged);
    // A new surface rests its faders as the settings say before it starts.
    surface->setFaderRestMode(m_faderSettings->restMode());
    m_connection->setSurface(std::move(surface));
    m_connection->surface()->start();
}

void WorksurfaceFunctions::onStopSurfaceThread()
{
    if (m_taskPool)
        m_taskPool->stop();
    if (m_connection->surface())
        m_connection->surface()->stop();
}

void WorksurfaceFunctions::setFaderRestMode()
{
    if (m_connection->surface())
        m_connection->surface()->setFaderRestMode(m_faderSettings->restMode());
}
