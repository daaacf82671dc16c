/*
 * Answers for the internal sockets of an effect slot, reading the number and name from the effect
 * last passed to setEffect. Without an effect, or after it is deleted, numbers are 0 and names
 * empty. Routes count as in scope throughout, so whether a socket is recalled rests on the
 * caller's predicate.
 */
#include "assembly/console/EffectInternalSocketInfo.h"

#include "assembly/scopes/IScopeManager.h"

#include "model/effects/IEffect.h"

namespace OrvennaCore {

EffectInternalSocketInfo::EffectInternalSocketInfo(std::shared_ptr<IScopeManager> scopeManager,
                                                   QObject *parent)
    : IInternalSocketInfo(parent), m_scopeManager(std::move(scopeManager))
{}

IEffect *EffectInternalSocketInfo::effect() const
{
    return m_effect;
}

void EffectInternalSocketInfo::setEffect(IEffect *effect)
{
    // Dropping the old link first keeps a replaced effect from reporting here. Switching emits no
    // nameChanged, so callers that show the name must refresh it themselves.
    QObject::disconnect(m_nameConnection);
    m_nameConnection = {};
    m_effect = effect;
    if (effect)
        m_nameConnection = connect(effect, &IEffect::nameChanged, this, &IInternalSocketInfo::nameChanged);
}

QString EffectInternalSocketInfo::name() const
{
    return m_effect ? m_effect->name() : QString();
}

quint16 EffectInternalSocketInfo::socketNumber(int, int mode) const
{
    if (!m_effect)
        return 0;
    // Each effect has two numbers, the second for mode 2: effect 3 gives 30106, or 30107 in mode
    // 2. The kind plays no part.
    return quint16(30100 + 2 * m_effect->number() + (mode == 2 ? 1 : 0));
}

quint16 EffectInternalSocketInfo::ownerNumber() const
{
    return m_effect ? quint16(m_effect->number()) : 0;
}

// The effect's name cut to ten characters, then its one-based number.
QString EffectInternalSocketInfo::name(int) const
{
    if (!m_effect)
        return {};
    return QStringLiteral("%1 %2").arg(m_effect->name().left(10)).arg(m_effect->number() + 1);
}

quint16 EffectInternalSocketInfo::displayNumber() const
{
    // Counts from 1, unlike ownerNumber(): effect 0 is shown as 1, which leaves 0 to mean no
    // effect.
    return m_effect ? quint16(m_effect->number() + 1) : 0;
}

int EffectInternalSocketInfo::category(int) const
{
    return 5;
}

bool EffectInternalSocketInfo::isRouteInScope(int, quint64) const
{
    return true;
}

bool EffectInternalSocketInfo::isRecalled(int, quint64, const std::function<bool()> &predicate) const
{
    // A missing predicate counts as yes.
    return !predicate || predicate();
}

} // namespace OrvennaCore
