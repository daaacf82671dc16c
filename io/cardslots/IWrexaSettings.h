#pragma once

#include "cardslot/IWrexaSettings.h"

#include <QString>

namespace Orvenna::Core {

// The card-slot settings with the firmware overrides of running updates.
class IWrexaSettings : public Tervane::Wrexa::IWrexaSettings
{
public:
    // False, changing nothing, when the key has an override already or the file is no acceptable image.
    virtual bool addFirmwareOverride(int cardType, int target, const QString &path) = 0;
    virtual void removeFirmwareOverride(int cardType, int target) = 0;
};

} // namespace Orvenna::Core
