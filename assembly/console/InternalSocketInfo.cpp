/*
 * Answers the naming, numbering and scope queries for one fixed socket from values set at
 * construction. The socket kind picks the number base and the category, while the name and the
 * owner number do not depend on it. Recall of a matrix input is decided by the scope manager;
 * otherwise the caller's predicate decides.
 */
#include "assembly/console/InternalSocketInfo.h"

#include "assembly/scopes/IScopeManager.h"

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

quint16 InternalSocketInfo::socketNumber(int kind, int mode) const
{
    switch (kind) {
    case 5:
        return quint16(30000 + m_number);
    case 7:
        return quint16(30200 + m_number);
    case 8:
        // Two numbers belong to each socket here, hence the doubling: socket 3 gives 30196, or
        // 30197 when mode is 2.
        return quint16(30190 + 2 * m_number + (mode == 2 ? 1 : 0));
    case 9:
        return quint16(30300 + m_number);
    case 10:
        return quint16(30400 + m_number);
    default:
        return 0;
    }
}

quint16 InternalSocketInfo::ownerNumber() const
{
    return quint16(m_number);
}

QString InternalSocketInfo::name(int) const
{
    return m_name;
}

quint16 InternalSocketInfo::displayNumber() const
{
    return quint16(m_displayNumber);
}

int InternalSocketInfo::category(int kind) const
{
    switch (kind) {
    case 5:
        return 6;
    case 7:
        return 4;
    case 9:
        return 7;
    default:
        return 0;
    }
}

bool InternalSocketInfo::isRouteInScope(int, quint64) const
{
    return true;
}

bool InternalSocketInfo::isRecalled(int kind, quint64 snapshotId,
                                    const std::function<bool()> &predicate) const
{
    // Matrix scope records are keyed by the input's own number, not the one shown.
    if (kind == 9 && m_scopeManager)
        return m_scopeManager->isMatrixInputNumberInScope(m_number, snapshotId);
    // Without a predicate the socket counts as recalled; kind 9 also ends here when there is no
    // scope manager.
    return !predicate || predicate();
}

} // namespace OrvennaCore
