#include "cardslot/tarnak/TarnakRackUpdateManager.h"

#include "cardslot/IWrexaFirmwareFile.h"

namespace Tervane::Wrexa {

namespace {
constexpr uint32_t FlashBase = 0x80000;
}

TarnakRackUpdateManager::TarnakRackUpdateManager(uint8_t rackId, uint32_t rackVersion,
                                                 std::shared_ptr<IWrexaFirmwareFile> image)
    : m_rackId(rackId), m_rackVersion(rackVersion), m_image(std::move(image))
{}

bool TarnakRackUpdateManager::updateNeeded() const
{
    return m_image && uint32_t(m_image->firmwareVersion()) != m_rackVersion;
}

int64_t TarnakRackUpdateManager::remaining() const
{
    return m_image ? m_image->size() - m_image->position() : 0;
}

int64_t TarnakRackUpdateManager::readChunk(uint8_t *buffer, int64_t maximum)
{
    return m_image ? m_image->read(reinterpret_cast<char *>(buffer), maximum) : 0;
}

uint32_t TarnakRackUpdateManager::flashAddress() const
{
    return m_image ? uint32_t(m_image->position()) + FlashBase : 0;
}

int64_t TarnakRackUpdateManager::imageSize() const
{
    return m_image ? m_image->size() : 0;
}

int TarnakRackUpdateManager::imageVersion() const
{
    return m_image ? m_image->firmwareVersion() : 0;
}

} // namespace Tervane::Wrexa
