#include "serial/SerialConnectionFactory.h"

#include "Settings.h"
#include "serial/HardwareSerialConnection.h"
#include "serial/SoftwareSerialConnection.h"

namespace Orvenna::Worksurface {

std::shared_ptr<ISerialConnection> SerialConnectionFactory::create(uint8_t sectionIndex,
                                                                   const ISettings &settings)
{
    if (settings.type() == Settings::Software)
        return std::make_shared<SoftwareSerialConnection>(sectionIndex, m_controllers, m_logger);
    return std::make_shared<HardwareSerialConnection>(sectionIndex, settings.serialPortName(sectionIndex));
}

} // namespace Orvenna::Worksurface
