#pragma once

#include "io/cardslots/IWrexaSettings.h"

#include <memory>
#include <vector>

namespace Orvenna::Engine {
class IEngineSettings;
}

namespace Tervane::Wrexa {
class IWrexaLogger;
}

namespace Orvenna::Core {

struct FirmwareOverride
{
    int cardType;
    int target;
    QString path;
};

// Answers the card-slot library's settings and firmware questions from the firmware store: the home
// folder's ".firmware", then the resources' ":/firmware/". Lives on the engine thread.
class WrexaSettings : public IWrexaSettings
{
public:
    WrexaSettings(std::shared_ptr<Orvenna::Engine::IEngineSettings> settings,
                  std::shared_ptr<Tervane::Wrexa::IWrexaLogger> logger);

    bool acceptsPortSamplerate(const Tervane::Wrexa::WrexaMessage &message) const override;
    uint8_t resendLimit() const override;
    int reservedValue() const override;
    bool rackFirmwareExists(int rackType) const override;
    bool firmwareExists(int cardType, int target) const override;
    bool automaticRackUpdate() const override;
    bool forceAutoSrc() const override;
    bool resendMadiTransmitModes() const override;
    bool enforceMadiTransmitMode() const override;
    std::shared_ptr<Tervane::Wrexa::IWrexaFirmwareFile> optocoreFirmwareFile(bool index) const override;
    std::shared_ptr<Tervane::Wrexa::IWrexaFirmwareFile> rackFirmwareFile(int rackType) const override;
    std::shared_ptr<Tervane::Wrexa::IWrexaFirmwareFile> firmwareFile(int cardType, int target) const override;

    bool addFirmwareOverride(int cardType, int target, const QString &path) override;
    void removeFirmwareOverride(int cardType, int target) override;

private:
    const FirmwareOverride *findOverride(int cardType, int target) const;
    QString storeImage(int cardType, int target) const;
    QString imagePath(int cardType, int target) const;

    std::shared_ptr<Orvenna::Engine::IEngineSettings> m_settings;
    std::shared_ptr<Tervane::Wrexa::IWrexaLogger> m_logger;
    std::vector<FirmwareOverride> m_overrides;
};

} // namespace Orvenna::Core
