/*
 * Holds the on/off state and gain of one matrix input's send to a bus. The public setters and
 * setDefaults lead into two store methods, which swap the atomic value and emit a signal on a
 * change or while the console applies its initial defaults.
 */
#include "model/blocks/MatrixBusSend.h"

#include "model/channels/IBus.h"
#include "model/property/Property.h"

namespace OrvennaCore {

MatrixBusSend::MatrixBusSend(IConsoleState *consoleState, quint16 matrixInputNumber, IBus *bus,
                             QObject *parent)
    : IMatrixBusSend(consoleState, PerSnapshot, parent), m_matrixInputNumber(matrixInputNumber), m_bus(bus),
      m_gain(Orvenna::Core::Limits::MatrixBusSend::Gain::minimum)
{}

quint16 MatrixBusSend::matrixInputNumber() const
{
    return m_matrixInputNumber;
}

// Without a bus, both bus numbers read 0 and the name is empty.
quint16 MatrixBusSend::busNumber() const
{
    return m_bus ? m_bus->busNumber() : 0;
}

quint16 MatrixBusSend::busChannelNumber() const
{
    return m_bus ? m_bus->busChannelNumber() : 0;
}

QString MatrixBusSend::busName() const
{
    return m_bus ? m_bus->busName() : QString();
}

bool MatrixBusSend::enabled() const
{
    return m_enabled.load();
}

void MatrixBusSend::setEnabled(bool enabled)
{
    storeEnabled(enabled, consoleApplyingInitialDefaults());
}

float MatrixBusSend::gain() const
{
    return m_gain.load();
}

void MatrixBusSend::setGain(float gain)
{
    storeGain(gain, consoleApplyingInitialDefaults());
}

void MatrixBusSend::setDefaults()
{
    CoreObject::setDefaults();
    const bool force = consoleApplyingInitialDefaults();
    storeEnabled(false, force);
    storeGain(Orvenna::Core::Limits::MatrixBusSend::Gain::minimum, force);
}

void MatrixBusSend::storeEnabled(bool enabled, bool force)
{
    // exchange returns the old value in the same step as the write, so no other thread's store can
    // slip in between comparing and storing.
    if (m_enabled.exchange(enabled) == enabled && !force)
        return;
    emit enabledChanged(enabled);
}

void MatrixBusSend::storeGain(float gain, bool force)
{
    // Clamped before the comparison, so a second request below the minimum counts as no change and
    // stays silent unless forced.
    const float clamped =
        Orvenna::Common::clampToLimits<float, Orvenna::Core::Limits::MatrixBusSend::Gain>(gain);
    if (m_gain.exchange(clamped) == clamped && !force)
        return;
    emit gainChanged(clamped);
}

} // namespace OrvennaCore
