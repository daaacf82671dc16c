#pragma once

#include "model/IInternalSocketInfo.h"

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
    int displayNumber() const;

private:
    const int m_number;
    const QString m_name;
    const int m_displayNumber;
    const std::shared_ptr<IScopeManager> m_scopeManager;
};

} // namespace OrvennaCore
