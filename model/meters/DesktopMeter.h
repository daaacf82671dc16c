#pragma once

#include "model/meters/IMeter.h"

#include <atomic>

namespace Orvenna::Core {

// The meter of the desktop program: one level shown as value and peak; only setLevel changes it.
class DesktopMeter : public OrvennaCore::IMeter
{
    Q_OBJECT
public:
    explicit DesktopMeter(quint64 id);

    quint64 id() const override;
    quint16 state() const override;
    uchar value() const override;
    void setValue(uchar value) override;
    uchar peak() const override;
    void setPeak(uchar peak) override;
    void setState(quint16 state) override;
    void setValueAndPeak(uchar value, uchar peak) override;
    void refresh() override;
    void setLevel(quint32 level) override;

private:
    const quint64 m_id;
    std::atomic<quint32> m_level{0};
};

} // namespace Orvenna::Core
