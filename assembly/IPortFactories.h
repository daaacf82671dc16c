#pragma once

#include <QString>
#include <QVector>

#include <memory>

namespace Orvenna::Core {

class IPortScanner;

// What the I/O model needs to know to scan one set of the console's ports.
struct PortConfiguration
{
    QString name;
};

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
