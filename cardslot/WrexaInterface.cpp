#include "cardslot/WrexaInterface.h"

#include "cardslot/DefaultWrexaLogger.h"
#include "cardslot/DefaultWrexaMessageQueue.h"
#include "cardslot/IWrexaConnection.h"
#include "cardslot/WrexaCardFactory.h"
#include "cardslot/WrexaCardUpdaterFactory.h"
#include "cardslot/WrexaSlot.h"
#include "cardslot/WrexaSlotLogger.h"

namespace Tervane::Wrexa {

namespace {
constexpr uint16_t LibraryVersion = 10;
}

WrexaInterface::WrexaInterface(std::shared_ptr<IWrexaSettings> settings)
    : WrexaInterface(std::move(settings), std::make_shared<DefaultWrexaLogger>())
{}

WrexaInterface::WrexaInterface(std::shared_ptr<IWrexaSettings> settings, std::shared_ptr<IWrexaLogger> logger)
    : m_settings(std::move(settings)), m_logger(std::move(logger)),
      m_updaterFactory(std::make_shared<WrexaCardUpdaterFactory>(m_settings))
{}

WrexaInterface::~WrexaInterface()
{
    m_slots.clear();
    m_updaterFactory.reset();
    m_logger.reset();
    m_settings.reset();
}

std::shared_ptr<IWrexaSlot>
WrexaInterface::createWrexaSlot(const std::shared_ptr<IWrexaConnection> &connection,
                                const std::shared_ptr<IWrexaSlotListener> &listener, uint8_t slotNumber)
{
    auto slotLogger = std::make_shared<WrexaSlotLogger>(slotNumber, m_logger);
    auto cardFactory = std::make_shared<WrexaCardFactory>(m_settings, listener, slotLogger, connection);
    auto queue = std::make_shared<DefaultWrexaMessageQueue>(connection, slotLogger);
    auto slot = std::make_shared<WrexaSlot>(m_settings, slotLogger, connection, listener, queue, cardFactory,
                                            m_updaterFactory);
    m_slots.push_back(slot);
    return slot;
}

std::shared_ptr<IWrexaSlot>
WrexaInterface::createWrexaSlot(const std::shared_ptr<IWrexaConnection> &connection,
                                const std::shared_ptr<IWrexaSlotListener> &listener)
{
    return createWrexaSlot(connection, listener, connection->slotNumber());
}

void WrexaInterface::processWrexaEvents()
{
    for (const auto &slot : m_slots)
        slot->process();
}

uint16_t WrexaInterface::version()
{
    return LibraryVersion;
}

} // namespace Tervane::Wrexa
