/*
 * Adapts a core matrix send to the interface QML uses. Reads and writes go straight to the core
 * send, and nothing is cached. The setters emit nothing: change signals travel from the core
 * through the connections made in the factory's create, so a wrapper constructed directly would
 * stay silent.
 */
#include "ui/channels/matrix/MatrixBusSend.h"

#include "model/blocks/IMatrixBusSend.h"

namespace UserInterface {

MatrixBusSend::MatrixBusSend(OrvennaCore::IMatrixBusSend *send, QObject *parent)
    : IMatrixBusSend(parent), m_send(send)
{}

QString MatrixBusSend::name() const
{
    return m_send ? m_send->busName() : QString();
}

bool MatrixBusSend::enabled() const
{
    return m_send && m_send->enabled();
}

void MatrixBusSend::setEnabled(bool enabled)
{
    if (m_send)
        m_send->setEnabled(enabled);
}

float MatrixBusSend::gain() const
{
    // The fallback of 0 is in dB, so it reads as unity gain and not as silence.
    return m_send ? m_send->gain() : 0.0f;
}

void MatrixBusSend::setGain(float gain)
{
    if (m_send)
        m_send->setGain(gain);
}

bool MatrixBusSend::safeEnabled() const
{
    return m_send && m_send->isSafeEnabled();
}

void MatrixBusSend::setSafeEnabled(bool safe)
{
    if (m_send)
        m_send->setSafeEnabled(safe);
}

IMatrixBusSend *MatrixBusSendFactory::create(OrvennaCore::IMatrixBusSend *send, QObject *parent)
{
    // Callers have to expect null here; MatrixBusSendModelFactory skips such results.
    if (!send)
        return nullptr;
    auto *wrapper = new MatrixBusSend(send, parent);
    using Core = OrvennaCore::IMatrixBusSend;
    connect(send, &Core::nameChanged, wrapper, &IMatrixBusSend::nameChanged);
    connect(send, &Core::enabledChanged, wrapper, &IMatrixBusSend::enabledChanged);
    connect(send, &Core::gainChanged, wrapper, &IMatrixBusSend::gainChanged);
    // The safe state's signal is declared on the CoreObject base, hence the different class in
    // this connect.
    connect(send, &OrvennaCore::CoreObject::safeEnabledChanged, wrapper, &IMatrixBusSend::safeEnabledChanged);
    return wrapper;
}

} // namespace UserInterface
