#pragma once

#include "model/meters/IMeterFactory.h"

#include <atomic>
#include <mutex>

namespace Orvenna::Core {
class IMeterStore;
}

namespace OrvennaCore {

// With the desktop flag every meter made is a DesktopMeter.
class MeterFactory : public IMeterFactory
{
public:
    MeterFactory(std::shared_ptr<Orvenna::Core::IMeterStore> store, bool desktop);

    std::shared_ptr<IMeter> createMeter(const QString &address) override;
    std::shared_ptr<IMeter> createLinearMeter(const QString &address) override;
    std::shared_ptr<IMeter> nullMeter() override;
    std::shared_ptr<IMeter> createInputMeter(const QString &address) override;
    std::shared_ptr<IMeter> createOutputMeter(const QString &address) override;
    std::shared_ptr<IStereoMeter> createStereoMeter(const QString &address) override;
    std::shared_ptr<ILcrMeter> createLcrMeter(const QString &address) override;

    // The address a meter of the owner is registered under; its key is qHash(address, 0).
    static QString meterAddress(const QString &ownerAddress, const QString &word);

private:
    std::shared_ptr<IMeter> make(const QString &ownerAddress, const QString &word, bool linear);

    std::shared_ptr<Orvenna::Core::IMeterStore> m_store;
    const bool m_desktop;
    std::shared_ptr<IMeter> m_nullMeter;
    std::once_flag m_nullMeterOnce;
    std::atomic<quint64> m_nextId{1};
};

} // namespace OrvennaCore
