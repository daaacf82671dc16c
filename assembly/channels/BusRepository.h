#pragma once

#include "assembly/channels/IBusRepository.h"

namespace OrvennaCore {

// Keeps the buses sorted by number; does not own them.
class BusRepository : public IBusRepository
{
public:
    void addBus(IBus *bus) override;
    void addMatrixBus(IBus *bus) override;
    const QVector<IBus *> &buses() const override;
    const QVector<IBus *> &matrixBuses() const override;

private:
    static void insertSorted(QVector<IBus *> &list, IBus *bus);

    QVector<IBus *> m_buses;
    QVector<IBus *> m_matrixBuses;
};

} // namespace OrvennaCore
