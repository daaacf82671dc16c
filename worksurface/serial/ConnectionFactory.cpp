#include "serial/ConnectionFactory.h"

#include "sections/SectionUpdater.h"
#include "serial/SectionConnection.h"

namespace Orvenna::Worksurface {

std::shared_ptr<ISectionConnection>
ConnectionFactory::create(uint8_t sectionIndex, const std::shared_ptr<RootSerialMessageHandler> &handler,
                          const std::shared_ptr<ISerialMessageQueue> &queue,
                          const std::shared_ptr<ISettings> &settings) const
{
    auto serial = m_serialFactory->create(sectionIndex, *settings);
    auto updater = std::make_unique<SectionUpdater>(m_taskPool, settings, m_logger);
    return std::make_shared<SectionConnection>(sectionIndex, handler, queue, serial, m_taskPool,
                                               std::move(updater), m_logger);
}

} // namespace Orvenna::Worksurface
