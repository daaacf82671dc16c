#pragma once

#include "ISettings.h"
#include "Logger.h"
#include "TaskPool.h"
#include "serial/ISectionConnection.h"
#include "serial/RootSerialMessageHandler.h"
#include "serial/SerialConnectionFactory.h"
#include "serial/SerialMessageQueue.h"

#include <memory>

namespace Orvenna::Worksurface {

// Puts together a section's session: its link, its updater and the connection itself.
class ConnectionFactory
{
public:
    ConnectionFactory(std::unique_ptr<ISerialConnectionFactory> serialFactory,
                      std::shared_ptr<ITaskPool> taskPool, std::shared_ptr<Logger> logger)
        : m_serialFactory(std::move(serialFactory)), m_taskPool(std::move(taskPool)),
          m_logger(std::move(logger))
    {}

    std::shared_ptr<ISectionConnection> create(uint8_t sectionIndex,
                                               const std::shared_ptr<RootSerialMessageHandler> &handler,
                                               const std::shared_ptr<ISerialMessageQueue> &queue,
                                               const std::shared_ptr<ISettings> &settings) const;

private:
    std::unique_ptr<ISerialConnectionFactory> m_serialFactory;
    std::shared_ptr<ITaskPool> m_taskPool;
    std::shared_ptr<Logger> m_logger;
};

} // namespace Orvenna::Worksurface
