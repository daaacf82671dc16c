/*
 * Interface for building the model of all ports from their scanners, so that the root factory
 * needs no concrete class.
 */
#pragma once

#include <QVector>

#include <memory>

class QObject;

namespace Orvenna::Core {
class IPortScanner;
}

namespace UserInterface {

class PortModel;

class IPortModelFactory
{
public:
    using PortScanners = QVector<std::shared_ptr<Orvenna::Core::IPortScanner>>;

    virtual ~IPortModelFactory() = default;

    virtual PortModel *create(const PortScanners &scanners, QObject *parent) = 0;
};

} // namespace UserInterface
