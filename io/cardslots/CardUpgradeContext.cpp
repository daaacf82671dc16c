/*
 * The constructor keeps the settings' answer to the override request, and that answer decides
 * whether the destructor withdraws it.
 */
#include "io/cardslots/CardUpgradeContext.h"

#include "io/cardslots/IWrexaSettings.h"

namespace Orvenna::Core {

// Null settings give an inactive context, so m_added being true also proves the pointer usable in
// the destructor.
CardUpgradeContext::CardUpgradeContext(std::shared_ptr<IWrexaSettings> settings, int cardType, int target,
                                       const QString &firmwareFile)
    : m_settings(std::move(settings)), m_cardType(cardType), m_target(target),
      m_added(m_settings && m_settings->addFirmwareOverride(cardType, target, firmwareFile))
{}

CardUpgradeContext::~CardUpgradeContext()
{
    if (m_added)
        m_settings->removeFirmwareOverride(m_cardType, m_target);
}

bool CardUpgradeContext::isActive() const
{
    return m_added;
}

} // namespace Orvenna::Core
