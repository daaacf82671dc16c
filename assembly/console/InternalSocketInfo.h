#pragma once

#include "model/io/IInternalSocketInfo.h"

#include <QString>

#include <memory>

namespace OrvennaCore {

class IScopeManager;

// The name source of a fixed internal socket of the console: a graphic equaliser, a matrix input
// or an analyser. Its name never changes.
class InternalSocketInfo : public IInternalSocketInfo
{
    Q_OBJECT
public:
    InternalSocketInfo(int number, const QString &name, int displayNumber,
                       std::shared_ptr<IScopeManager> scopeManager, QObject *parent = nullptr);

    int number() const;
    QString name() const;

    quint16 socketNumber(int kind, int mode) const override;
    quint16 ownerNumber() const override;
    QString name(int kind) const override;
    quint16 displayNumber() const override;
    int category(int kind) const override;
    bool isRouteInScope(int kind, quint64 snapshotId) const override;
    bool isRecalled(int kind, quint64 snapshotId, const std::function<bool()> &predicate) const override;

private:
    const int m_number;
    const QString m_name;
    const int m_displayNumber;
    const std::shared_ptr<IScopeManager> m_scopeManager;
};

} // namespace OrvennaCore
