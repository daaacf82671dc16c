/*
 * Declares two output elements, a colour LED and a level meter, which remember the last state they
 * were given so that repeated values cost no serial traffic. Both lend themselves out through a
 * handle and call forgetHandle() on destruction.
 */
#pragma once

#include "elements/ComponentIdentity.h"
#include "elements/ElementHandles.h"
#include "elements/IComponents.h"

namespace Orvenna::Worksurface {

class RgbLed : public IRgbLed
{
public:
    explicit RgbLed(ComponentIdentity identity) : m_identity(std::move(identity)) {}
    ~RgbLed() override { forgetHandle(m_handle); }

    // An LED has no input, so no message is claimed.
    bool handleMessage(const SerialMessage &) override { return false; }
    void resendState(bool afterCalibration) override;
    uint8_t id() const override { return m_identity.id; }
    uint8_t sectionIndex() const override { return m_identity.sectionIndex; }
    int type() const override { return m_identity.type; }
    void setColor(const QColor &color) override;
    std::shared_ptr<RgbLedHandle> handle() override;
    void releaseHandle(RgbLedHandle *handle) override;

private:
    void queueColor(int delayMs);

    const ComponentIdentity m_identity;
    std::shared_ptr<RgbLedHandle> m_handle;
    // Starts black, so a first setColor() with black sends nothing.
    QColor m_color = Qt::black;
};

class Meter : public IMeter
{
public:
    explicit Meter(ComponentIdentity identity) : m_identity(std::move(identity)) {}
    ~Meter() override { forgetHandle(m_handle); }

    uint8_t id() const override { return m_identity.id; }
    uint8_t sectionIndex() const override { return m_identity.sectionIndex; }
    int type() const override { return m_identity.type; }
    void setLevel(uint8_t level) override;
    void setPeak(uint8_t peak) override;
    std::shared_ptr<MeterHandle> handle() override;
    void releaseHandle(MeterHandle *handle) override;

    // Segments 0..24 of a meter byte 135..255; lower bytes show nothing.
    static uint8_t segments(uint8_t value);

private:
    const ComponentIdentity m_identity;
    std::shared_ptr<MeterHandle> m_handle;
    // Counted in segments, 0..24, not in the bytes passed to setLevel().
    uint8_t m_level = 0;
    // Tracked apart from the level, so a change of one doesn't resend the other.
    uint8_t m_peak = 0;
};

} // namespace Orvenna::Worksurface
