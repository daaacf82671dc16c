/*
 * Acts as a name source backed by one effect: the name is read from the effect at each call, and
 * its name changes are forwarded as nameChanged.
 */
#include "EffectInternalSocketInfo.h"

#include "IScopeManager.h"

#include "model/IEffect.h"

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
    // Dropping the old connection also keeps a repeated call with the same effect from forwarding
    // each change twice.
    QObject::disconnect(m_nameConnection);
    m_nameConnection = {};
    m_effect = effect;
    if (effect)
        m_nameConnection = connect(effect, &IEffect::nameChanged, this, &IInternalSocketInfo::nameChanged);
}

QString EffectInternalSocketInfo::name() const
{
    // With no effect set, or one destroyed since, the name is empty.
    return m_effect ? m_effect->name() : QString();
}

} // namespace OrvennaCore
