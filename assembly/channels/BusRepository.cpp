/*
 * Sorts buses by kind into two lists, both filled through insertSorted; a null bus or one of the
 * wrong kind is ignored.
 */
#include "assembly/channels/BusRepository.h"

#include "model/channels/IBus.h"

#include <algorithm>

namespace OrvennaCore {

void BusRepository::insertSorted(QVector<IBus *> &list, IBus *bus)
{
    // A second destroyed connection would otherwise be made along with the duplicate entry.
    if (list.contains(bus))
        return;
    list.append(bus);
    // With 0, 1 and 3 listed, adding 2 gives 0, 1, 2, 3.
    std::sort(list.begin(), list.end(),
              [](const IBus *a, const IBus *b) { return a->busNumber() < b->busNumber(); });
    // Only the address is compared: the bus is no longer whole when destroyed is emitted.
    QObject::connect(
        bus, &QObject::destroyed, &m_guard, [&list, bus] { list.removeOne(bus); }, Qt::DirectConnection);
}

void BusRepository::addBus(IBus *bus)
{
    if (!bus || bus->busKind() == MatrixBusKind)
        return;
    insertSorted(m_buses, bus);
}

void BusRepository::addMatrixBus(IBus *bus)
{
    if (!bus || bus->busKind() != MatrixBusKind)
        return;
    insertSorted(m_matrixBuses, bus);
}

// A live reference: it changes as buses come and go, so copy it before a loop that may add or
// destroy one.
const QVector<IBus *> &BusRepository::buses() const
{
    return m_buses;
}

const QVector<IBus *> &BusRepository::matrixBuses() const
{
    return m_matrixBuses;
}

} // namespace OrvennaCore
