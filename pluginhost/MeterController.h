#pragma once

#include "pluginhost/interface/IConsoleControllers.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace OrvennaCore {
class IMeter;
}

namespace Orvenna::Core {

class IMeterStore;

// Plug-ins subscribe to model meters by id and poll what changed. Callable from any thread.
class MeterController : public Orvenna::IMeterController
{
public:
    // Nanoseconds of a monotonic clock.
    using Clock = std::function<qint64()>;

    explicit MeterController(std::shared_ptr<IMeterStore> store, Clock clock = steadyClock());

    void unregisterMeters(ushort listener_id) override;
    void registerMeter(quint64 meter_id, ushort meter_key, ushort listener_id) override;
    std::vector<Orvenna::InterfaceMeterState> pollMeters(ushort listener_id) override;

    static Clock steadyClock();

private:
    struct Entry
    {
        ushort key = 0;
        std::shared_ptr<OrvennaCore::IMeter> meter;
        quint16 lastState = 0;
        qint64 lastReport = 0;
    };
    struct MeterObserver
    {
        ushort listenerId = 0;
        // In ascending key order.
        std::vector<Entry> entries;
    };

    std::shared_ptr<IMeterStore> m_store;
    Clock m_clock;
    std::mutex m_mutex;
    std::vector<std::shared_ptr<MeterObserver>> m_observers;
};

} // namespace Orvenna::Core
