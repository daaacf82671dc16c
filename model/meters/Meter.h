#pragma once

#include "model/meters/IMeter.h"

#include <atomic>

namespace OrvennaCore {

// A meter that repeats an unchanged reading only on every eleventh update.
class Meter : public IMeter
{
    Q_OBJECT
public:
    explicit Meter(quint64 id);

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

protected:
    // Stores and announces the pair, or counts it as a repeat.
    void storeValueAndPeak(uchar value, uchar peak);

private:
    const quint64 m_id;
    std::atomic<uchar> m_level{0};
    std::atomic<uchar> m_value{0};
    std::atomic<uchar> m_peak{0};
    std::atomic<uchar> m_repeatCount{0};
};

} // namespace OrvennaCore
