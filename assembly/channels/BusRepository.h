#pragma once

#include "assembly/channels/IBusRepository.h"

#include <QObject>

namespace OrvennaCore {

// Keeps the buses sorted by number; does not own them: a bus leaves as it is destroyed.
class BusRepository : public IBusRepository
{
public:
    void addBus(IBus *bus) override;
    void addMatrixBus(IBus *bus) override;
    const QVector<IBus *> &buses() const override;
    const QVector<IBus *> &matrixBuses() const override;

private:
    void insertSorted(QVector<IBus *> &list, IBus *bus);

    QVector<IBus *> m_buses;
    QVector<IBus *> m_matrixBuses;
    // The context of the buses' destroyed connections: they go with the repository.
    QObject m_guard;
};

} // namespace OrvennaCore
