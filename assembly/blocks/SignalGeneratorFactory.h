#pragma once

#include "assembly/blocks/ISignalGeneratorFactory.h"

namespace Orvenna::Core {

class ILocalSocketFactory;

class SignalGeneratorFactory : public ISignalGeneratorFactory
{
public:
    explicit SignalGeneratorFactory(std::shared_ptr<ILocalSocketFactory> socketFactory);

    // Empty without a socket factory; a socket the factory does not make is left out.
    QVector<std::shared_ptr<OrvennaCore::ISenderSocket>> createSignalGeneratorSockets() override;

private:
    const std::shared_ptr<ILocalSocketFactory> m_socketFactory;
};

} // namespace Orvenna::Core
