#pragma once

#include <QString>

#include <memory>

namespace Orvenna::Core {

class IWrexaSettings;

// Installs a chosen firmware file as the override of (card type, target) for its own life. It removes
// only an override it added itself; a refused one leaves the key as it was.
class CardUpgradeContext
{
public:
    CardUpgradeContext(std::shared_ptr<IWrexaSettings> settings, int cardType, int target,
                       const QString &firmwareFile);
    ~CardUpgradeContext();
    CardUpgradeContext(const CardUpgradeContext &) = delete;
    CardUpgradeContext &operator=(const CardUpgradeContext &) = delete;

    // Whether the settings took the file as the override.
    bool isActive() const;

private:
    std::shared_ptr<IWrexaSettings> m_settings;
    int m_cardType;
    int m_target;
    bool m_added;
};

} // namespace Orvenna::Core
