#include "io/cardslots/WrexaSettings.h"

#include "io/cardslots/FirmwareFile.h"
#include "io/cardslots/FirmwareStore.h"

#include "cardslot/IWrexaLogger.h"
#include "model/IEngineSettings.h"

#include <QFileInfo>

#include <algorithm>

namespace Orvenna::Core {

namespace {

constexpr int MicrocontrollerTarget = 0;
constexpr int FpgaTarget = 1;
constexpr qint64 RackImageOffset = 128;

FirmwareImageKind kindOf(int target)
{
    return target == MicrocontrollerTarget ? FirmwareImageKind::Microcontroller : FirmwareImageKind::Fpga;
}

} // namespace

WrexaSettings::WrexaSettings(std::shared_ptr<Orvenna::Engine::IEngineSettings> settings,
                             std::shared_ptr<Tervane::Wrexa::IWrexaLogger> logger)
    : m_settings(std::move(settings)), m_logger(std::move(logger))
{}

bool WrexaSettings::acceptsPortSamplerate(const Tervane::Wrexa::WrexaMessage &) const
{
    return true;
}

uint8_t WrexaSettings::resendLimit() const
{
    return 5;
}

int WrexaSettings::reservedValue() const
{
    return 0;
}

bool WrexaSettings::rackFirmwareExists(int rackType) const
{
    const QString path = firmwarePath(rackFirmwareName(rackType), FirmwareImageKind::Rack, m_logger.get());
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool WrexaSettings::firmwareExists(int cardType, int target) const
{
    const QString path = imagePath(cardType, target);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool WrexaSettings::automaticRackUpdate() const
{
    return m_settings && m_settings->rackAutoUpdate();
}

bool WrexaSettings::forceAutoSrc() const
{
    return true;
}

bool WrexaSettings::resendMadiTransmitModes() const
{
    return true;
}

bool WrexaSettings::enforceMadiTransmitMode() const
{
    return false;
}

std::shared_ptr<Tervane::Wrexa::IWrexaFirmwareFile> WrexaSettings::optocoreFirmwareFile(bool) const
{
    return nullptr;
}

std::shared_ptr<Tervane::Wrexa::IWrexaFirmwareFile> WrexaSettings::rackFirmwareFile(int rackType) const
{
    const QString path = firmwarePath(rackFirmwareName(rackType), FirmwareImageKind::Rack, m_logger.get());
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    auto file = std::make_shared<FirmwareFile>(path, rackImageVersion(path), std::string());
    return file->open(RackImageOffset) ? file : nullptr;
}

std::shared_ptr<Tervane::Wrexa::IWrexaFirmwareFile> WrexaSettings::firmwareFile(int cardType,
                                                                                int target) const
{
    const QString path = imagePath(cardType, target);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    int version = 0;
    std::string text;
    if (target == MicrocontrollerTarget)
        version = cpuImageVersion(path);
    else if (target == FpgaTarget)
        text = fpgaImageDate(storeImage(cardType, FpgaTarget)).toStdString();
    auto file = std::make_shared<FirmwareFile>(path, version, std::move(text));
    return file->open(0) ? file : nullptr;
}

bool WrexaSettings::addFirmwareOverride(int cardType, int target, const QString &path)
{
    if (findOverride(cardType, target))
        return false;
    if (!isAcceptableFirmwareImage(path, kindOf(target))) {
        if (m_logger)
            m_logger->log(3, 0, ("Ignoring firmware image that is not a valid image: " + path).toStdString());
        return false;
    }
    m_overrides.push_back({cardType, target, path});
    return true;
}

void WrexaSettings::removeFirmwareOverride(int cardType, int target)
{
    m_overrides.erase(std::remove_if(m_overrides.begin(), m_overrides.end(),
                                     [&](const FirmwareOverride &entry) {
                                         return entry.cardType == cardType && entry.target == target;
                                     }),
                      m_overrides.end());
}

const FirmwareOverride *WrexaSettings::findOverride(int cardType, int target) const
{
    const auto found =
        std::find_if(m_overrides.begin(), m_overrides.end(), [&](const FirmwareOverride &entry) {
            return entry.cardType == cardType && entry.target == target;
        });
    return found == m_overrides.end() ? nullptr : &*found;
}

QString WrexaSettings::storeImage(int cardType, int target) const
{
    const QString name =
        target == MicrocontrollerTarget ? cpuFirmwareName(cardType) : fpgaFirmwareName(cardType);
    return firmwarePath(name, kindOf(target), m_logger.get());
}

QString WrexaSettings::imagePath(int cardType, int target) const
{
    if (const FirmwareOverride *entry = findOverride(cardType, target))
        return isAcceptableFirmwareImage(entry->path, kindOf(target)) ? entry->path : QString();
    return storeImage(cardType, target);
}

} // namespace Orvenna::Core
