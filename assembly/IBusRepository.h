#pragma once

#include <QVector>

namespace OrvennaCore {

class IBus;

// The console's buses in two lists sorted by bus number; the buses are not owned.
class IBusRepository
{
public:
    virtual ~IBusRepository() = default;

    // Null and repeated buses are ignored.
    virtual void addBus(IBus *bus) = 0;
    virtual void addMatrixBus(IBus *bus) = 0;
    // Aux/group buses and the master bus.
    virtual const QVector<IBus *> &buses() const = 0;
    virtual const QVector<IBus *> &matrixBuses() const = 0;
};

} // namespace OrvennaCore
