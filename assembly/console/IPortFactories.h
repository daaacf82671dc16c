/*
 * Separates describing ports from scanning them: one factory yields the configuration of the
 * console's own I/O, the other turns a list of configurations into shared port scanners.
 */
#pragma once

#include "model/io/PortConfiguration.h"

#include <QVector>

#include <memory>

namespace Orvenna::Core {

class IPortScanner;

class IPortConfigurationFactory
{
public:
    virtual ~IPortConfigurationFactory() = default;
    // The configuration of the console's own I/O.
    virtual PortConfiguration createPortConfiguration() = 0;
};

class IPortScannerFactory
{
public:
    virtual ~IPortScannerFactory() = default;
    virtual QVector<std::shared_ptr<IPortScanner>>
    createPortScanners(const QVector<PortConfiguration> &configurations) = 0;
};

} // namespace Orvenna::Core
