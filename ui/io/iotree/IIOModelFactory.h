/*
 * Interface for building the root I/O model from a list of port scanners, leaving the concrete
 * work to the implementer.
 */
#pragma once

#include <QVector>

#include <memory>

class QObject;

namespace Orvenna::Core {
class IPortScanner;
}

namespace UserInterface {

class IOModel;

class IIOModelFactory
{
public:
    using PortScanners = QVector<std::shared_ptr<Orvenna::Core::IPortScanner>>;

    virtual ~IIOModelFactory() = default;

    virtual IOModel *create(const PortScanners &scanners, QObject *parent) = 0;
};

} // namespace UserInterface
