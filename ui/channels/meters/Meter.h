#pragma once

#include "ui/channels/meters/IMeter.h"

#include <memory>

namespace OrvennaCore {
class IMeter;
}

namespace UserInterface {

// One channel of metering over a core meter. Reads answer the reading the core meter announced
// last, taken on this object's thread, for as long as the core meter lives: a read takes no lock
// and never touches the core meter, which may go on any thread at any time.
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
    // Only compared: tells the current core meter's announcements from the previous one's late ones.
    const OrvennaCore::IMeter *m_source = nullptr;
    QMetaObject::Connection m_connection;
    uchar m_value = 0;
    uchar m_peak = 0;
};

} // namespace UserInterface
