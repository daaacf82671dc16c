#pragma once

#include "ISettings.h"
#include "Logger.h"
#include "serial/ISerialConnection.h"
#include "serial/ISoftwareControllerConnection.h"

#include <memory>

namespace Orvenna::Worksurface {

class ISerialConnectionFactory
{
public:
    virtual ~ISerialConnectionFactory() = default;
    virtual std::shared_ptr<ISerialConnection> create(uint8_t sectionIndex, const ISettings &settings) = 0;
};

// Picks the software link or the serial port from the surface type.
class SerialConnectionFactory : public ISerialConnectionFactory
{
public:
    SerialConnectionFactory(std::shared_ptr<ISoftwareControllerConnection> controllers,
                            std::shared_ptr<Logger> logger)
        : m_controllers(std::move(controllers)), m_logger(std::move(logger))
    {}

    std::shared_ptr<ISerialConnection> create(uint8_t sectionIndex, const ISettings &settings) override;

private:
    std::shared_ptr<ISoftwareControllerConnection> m_controllers;
    std::shared_ptr<Logger> m_logger;
};

} // namespace Orvenna::Worksurface
