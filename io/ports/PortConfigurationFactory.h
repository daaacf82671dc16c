#pragma once

#include "assembly/console/IPortFactories.h"

#include <memory>

namespace Orvenna::Core {

class ICardConfigurationFactory;

// The console's own I/O: the analogue I/O with headphones, the AES pair and the Ombler MADI board.
class PortConfigurationFactory : public IPortConfigurationFactory
{
public:
    explicit PortConfigurationFactory(std::shared_ptr<ICardConfigurationFactory> cardFactory);

    PortConfiguration createPortConfiguration() override;

private:
    const std::shared_ptr<ICardConfigurationFactory> m_cardFactory;
};

} // namespace Orvenna::Core
