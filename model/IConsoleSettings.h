/*
 * Extends the engine settings with values the console model needs, nearly all read-only.
 * ConsoleLimitMonitor shares ownership of such an object.
 */
#pragma once

#include "model/IEngineSettings.h"

#include <QString>

namespace Orvenna::Core {

// The console's fixed layout, its resource limits and two stored preferences.
class IConsoleSettings : public Orvenna::Engine::IEngineSettings
{
public:
    virtual bool isQeskConsole() const = 0;
    virtual QString consoleIdentityText() const = 0;
    virtual quint16 equaliserBandCount() const = 0;
    virtual quint16 controlGroupCount() const = 0;
    virtual quint16 firstMatrixChannelNumber() const = 0;
    virtual quint16 firstControlGroupNumber() const = 0;
    virtual quint16 graphicEqualiserCount() const = 0;
    virtual quint16 effectCount() const = 0;
    // This limit and those for multiband dynamics, SHARC delays and dynamic equalisers match the
    // four resources ConsoleLimitMonitor tracks. A quint16 promotes to int, so subtracting a
    // larger int count goes negative instead of wrapping.
    virtual quint16 valvixLimit() const = 0;
    virtual quint16 multibandDynamicsLimit() const = 0;
    virtual quint16 sharcDelayLimit() const = 0;
    virtual quint16 maxChannelsInGang() const = 0;
    virtual quint16 dynamicEqualiserLimit() const = 0;
    virtual quint16 maxPresetCount() const = 0;
    virtual QString pluginDirectory() const = 0;
    virtual quint16 wrexaPortSenderSocketCount() const = 0;
    virtual quint16 wrexaPortReceiverSocketCount() const = 0;
    virtual void setRackAutoUpdate(bool enabled) = 0;
    virtual void setCardSlotLoggingLevel(int level) = 0;
};

} // namespace Orvenna::Core
