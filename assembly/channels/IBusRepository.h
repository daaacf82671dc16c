#pragma once

#include <QVector>

namespace OrvennaCore {

class IBus;

// The console's buses in bus-number order, for the factories that build per-bus objects.
class IBusRepository
{
public:
    virtual ~IBusRepository() = default;

    // Aux/group buses and the master bus; null, repeated or matrix buses are ignored.
    virtual void addBus(IBus *bus) = 0;
    // Matrix buses only; null, repeated or other buses are ignored.
    virtual void addMatrixBus(IBus *bus) = 0;
    virtual const QVector<IBus *> &buses() const = 0;
    virtual const QVector<IBus *> &matrixBuses() const = 0;
};

} // namespace OrvennaCore
