#pragma once

#include "assembly/console/IPortFactories.h"

namespace Orvenna::Core {

class ILocalPortFactory;
class IPortDataLoader;
class IWrexaPortScannerFactory;
class InternalPort;

// The console's scanners in order: the internal port, each local port, card slot 1 and 2.
class PortScannerFactory : public IPortScannerFactory
{
public:
    PortScannerFactory(std::shared_ptr<IWrexaPortScannerFactory> wrexaScanners,
                       std::shared_ptr<ILocalPortFactory> localPortFactory,
                       std::shared_ptr<InternalPort> internalPort, std::shared_ptr<IPortDataLoader> loader);

    // A card-slot scanner that does not exist yet is left out; every scanner is started.
    QVector<std::shared_ptr<IPortScanner>>
    createPortScanners(const QVector<PortConfiguration> &configurations) override;

private:
    const std::shared_ptr<IWrexaPortScannerFactory> m_wrexaScanners;
    const std::shared_ptr<ILocalPortFactory> m_localPortFactory;
    const std::shared_ptr<InternalPort> m_internalPort;
    const std::shared_ptr<IPortDataLoader> m_loader;
};

} // namespace Orvenna::Core
