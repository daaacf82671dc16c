/*
 * Gathers the port scanners into one list and starts them once it is complete. Local ports are
 * created here from their configurations, the internal port is supplied ready-made, and the
 * card-slot scanners come from their own factory. The internal and local scanners share one data
 * loader.
 */
#include "io/ports/PortScannerFactory.h"

#include "io/cardslots/IWrexaPortScannerFactory.h"
#include "io/ports/ILocalPortFactories.h"
#include "io/ports/InternalPort.h"
#include "io/ports/LocalPortScanners.h"
#include "io/ports/Port.h"

#include "model/io/IWrexaPortScanner.h"

namespace Orvenna::Core {

PortScannerFactory::PortScannerFactory(std::shared_ptr<IWrexaPortScannerFactory> wrexaScanners,
                                       std::shared_ptr<ILocalPortFactory> localPortFactory,
                                       std::shared_ptr<InternalPort> internalPort,
                                       std::shared_ptr<IPortDataLoader> loader)
    : m_wrexaScanners(std::move(wrexaScanners)), m_localPortFactory(std::move(localPortFactory)),
      m_internalPort(std::move(internalPort)), m_loader(std::move(loader))
{}

QVector<std::shared_ptr<IPortScanner>>
PortScannerFactory::createPortScanners(const QVector<PortConfiguration> &configurations)
{
    QVector<std::shared_ptr<IPortScanner>> scanners;
    // Goes first, so the internal port is at index 0 whatever else is configured.
    scanners.append(std::make_shared<InternallPortScanner>(m_internalPort, m_loader));
    for (const auto &configuration : configurations)
        scanners.append(
            std::make_shared<LocalPortScanner>(m_localPortFactory->createPort(configuration), m_loader));
    if (m_wrexaScanners) {
        for (auto &scanner : m_wrexaScanners->createPortScanners()) {
            // Nulls must be left out, because the loop below calls start on every entry without a
            // check.
            if (scanner)
                scanners.append(std::move(scanner));
        }
    }
    // Starting in a second pass means that no scanner is started here while others are still being
    // created.
    for (const auto &scanner : scanners)
        scanner->start();
    return scanners;
}

} // namespace Orvenna::Core
