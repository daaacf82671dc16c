#pragma once

#include "io/ports/IConfigurationFactories.h"

#include <memory>

namespace Orvenna::Core {

// The sockets of a local card: its inputs from hardware number 0, then its outputs.
class CardConfigurationFactory : public ICardConfigurationFactory
{
public:
    explicit CardConfigurationFactory(
        std::shared_ptr<OrvennaCore::ISocketConfigurationFactory> socketFactory);

    CardConfiguration createCardConfiguration(int deviceSideNumber, int cardIndex,
                                              const CardDescriptor &descriptor,
                                              const QString &address) override;

private:
    const std::shared_ptr<OrvennaCore::ISocketConfigurationFactory> m_socketFactory;
};

} // namespace Orvenna::Core
