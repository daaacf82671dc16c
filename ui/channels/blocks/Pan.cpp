/*
 * Forwards the UI's pan properties to the core panner and reads them back from it, so no value is
 * cached here. Only the balance changes scale: -100 to 100 in the UI is -1 to 1 in the core. The
 * setters emit nothing; PanFactory connects the core's change signals to this object's.
 */
#include "ui/channels/blocks/Pan.h"

#include "model/blocks/IPanner.h"

namespace UserInterface {

namespace {

constexpr Orvenna::Common::ValueChangeOrigin EditOrigin = 0;
constexpr float BalanceScale = 100.0f;

} // namespace

Pan::Pan(Orvenna::Core::IPanner *panner, QObject *parent) : QObject(parent), m_panner(panner) {}

float Pan::balance() const
{
    return m_panner->balance() * BalanceScale;
}

void Pan::setBalance(float balance)
{
    m_panner->balanceProperty.set(balance / BalanceScale, false, EditOrigin);
}

bool Pan::safeEnabled() const
{
    return m_panner->isSafeEnabled();
}

void Pan::setSafeEnabled(bool safe)
{
    m_panner->setSafeEnabled(safe);
}

float Pan::lcrBlend() const
{
    return m_panner->lcrBlend();
}

void Pan::setLcrBlend(float blend)
{
    m_panner->lcrBlendProperty.set(blend, false, EditOrigin);
}

float Pan::lrmSendGain() const
{
    return m_panner->lrmSendGain();
}

void Pan::setLrmSendGain(float gain)
{
    m_panner->lrmSendGainProperty.set(gain, false, EditOrigin);
}

void Pan::setLcrBlendToDefault()
{
    // Tagged DefaultsOrigin, unlike the edits above, which carry EditOrigin.
    m_panner->lcrBlendProperty.set(0.0f, false, Orvenna::Common::DefaultsOrigin);
}

void Pan::toggleBalance()
{
    const float current = balance();
    // Repeated calls from 0 give 100, -100, 0. A value of 99.7 already counts as hard right, while
    // 30 or -30 goes to 0.
    if (current < 0.0f)
        setBalance(0.0f);
    else if (current > 99.5f)
        setBalance(-BalanceScale);
    else if (current > 0.0f)
        setBalance(0.0f);
    else
        setBalance(BalanceScale);
}

} // namespace UserInterface
