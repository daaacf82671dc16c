/*
 * Ties the band's dynamics switch to a limit check that the concrete band supplies.
 */
#pragma once

#include "CoreObject.h"
#include "IOscEntity.h"
#include "ModelTypes.h"
#include "Property.h"

namespace OrvennaCore {

// One equaliser band; its band dynamics hold a dynamic-equaliser unit per channel.
class IEqualiserBand : public CoreObject, public Common::IOscEntity
{
    Q_OBJECT
public:
    // The lambda keeps this and calls a function that is pure virtual here, so the check must not
    // run until construction has reached the class implementing it.
    IEqualiserBand(IConsoleState *consoleState, int dataScope, QObject *parent)
        : CoreObject(consoleState, dataScope, parent),
          dynamicsEnabledProperty([this](const bool &enabled) { return checkDynamicsLimit(enabled); })
    {
    }

    virtual quint16 channelNumber() const = 0;
    virtual ChannelType channelType() const = 0;

    Orvenna::Common::Property<bool, Orvenna::Common::CustomLimits, 0> dynamicsEnabledProperty;

protected:
    virtual bool checkDynamicsLimit(const bool &enabled) = 0;
};

} // namespace OrvennaCore
