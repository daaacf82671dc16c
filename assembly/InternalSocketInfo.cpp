/*
 * Keeps the identity of one internal socket exactly as its creator passed it in. The display
 * number is stored separately and not derived from the number, so the creator decides how the two
 * relate.
 */
#include "InternalSocketInfo.h"

#include "IScopeManager.h"

namespace OrvennaCore {

InternalSocketInfo::InternalSocketInfo(int number, const QString &name, int displayNumber,
                                       std::shared_ptr<IScopeManager> scopeManager, QObject *parent)
    : IInternalSocketInfo(parent), m_number(number), m_name(name), m_displayNumber(displayNumber),
      m_scopeManager(std::move(scopeManager))
{}

int InternalSocketInfo::number() const
{
    return m_number;
}

QString InternalSocketInfo::name() const
{
    return m_name;
}

int InternalSocketInfo::displayNumber() const
{
    return m_displayNumber;
}

} // namespace OrvennaCore
