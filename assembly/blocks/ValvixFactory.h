/*
 * Declares the Valvix factory, a QObject type that signals each object it makes.
 */
#pragma once

#include "assembly/blocks/IValvixFactory.h"

#include <memory>

namespace OrvennaCore {

class IMeterFactory;

class ValvixFactory : public IValvixFactory
{
    Q_OBJECT
public:
    explicit ValvixFactory(std::shared_ptr<IMeterFactory> meterFactory, QObject *parent = nullptr);

    IValvix *createValvix(IConsoleState *consoleState, IOscAddressBuilder *builder, quint16 channelNumber,
                          ChannelType channelType, QObject *parent) override;

private:
    // Shared, so the meter factory lives at least as long as this object.
    const std::shared_ptr<IMeterFactory> m_meterFactory;
};

} // namespace OrvennaCore
