#pragma once

#include "app/services/IMeter.h"

#include <memory>

namespace OrvennaCore {
class IMeter;
}

namespace UserInterface {

// One channel of metering over a core meter, read on every access.
class Meter : public IMeter
{
    Q_OBJECT

public:
    Meter(std::weak_ptr<OrvennaCore::IMeter> meter, QObject *parent);

    int value() const override;
    int peak() const override;
    // Follows another core meter; the old one no longer notifies.
    void setMeter(std::weak_ptr<OrvennaCore::IMeter> meter);

private:
    std::weak_ptr<OrvennaCore::IMeter> m_meter;
    QMetaObject::Connection m_connection;
};

} // namespace UserInterface
