/*
 * Concrete input factory whose one collaborator is a shared meter factory. Both create methods
 * yield the same kind of block.
 */
#pragma once

#include "assembly/blocks/IInputFactory.h"

#include <memory>

namespace OrvennaCore {

class IMeterFactory;

class InputFactory : public IInputFactory
{
    Q_OBJECT
public:
    explicit InputFactory(std::shared_ptr<IMeterFactory> meterFactory, QObject *parent = nullptr);

    IInput *createInput(quint16 channelNumber, ChannelType channelType, IConsoleState *consoleState,
                        IInputOscAddressBuilder *builder, QObject *parent) override;
    IInput *createBusInput(quint16 channelNumber, ChannelType channelType, IConsoleState *consoleState,
                           IInputOscAddressBuilder *builder, QObject *parent) override;

private:
    // Dereferenced without a check in createInput, so the constructor must be given a non-null
    // meter factory.
    const std::shared_ptr<IMeterFactory> m_meterFactory;
};

} // namespace OrvennaCore
