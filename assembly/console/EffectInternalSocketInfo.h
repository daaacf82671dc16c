#pragma once

#include "model/io/IInternalSocketInfo.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace OrvennaCore {

class IEffect;
class IScopeManager;

// The name source of an effect slot's internal sockets: follows the name of the effect it is given.
class EffectInternalSocketInfo : public IInternalSocketInfo
{
    Q_OBJECT
public:
    explicit EffectInternalSocketInfo(std::shared_ptr<IScopeManager> scopeManager, QObject *parent = nullptr);

    IEffect *effect() const;
    // Moves the name connection to the effect; null only disconnects.
    void setEffect(IEffect *effect);
    // The effect's name, empty without one.
    QString name() const;

    quint16 socketNumber(int kind, int mode) const override;
    quint16 ownerNumber() const override;
    QString name(int kind) const override;
    quint16 displayNumber() const override;
    int category(int kind) const override;
    bool isRouteInScope(int kind, quint64 snapshotId) const override;
    bool isRecalled(int kind, quint64 snapshotId, const std::function<bool()> &predicate) const override;

private:
    const std::shared_ptr<IScopeManager> m_scopeManager;
    QPointer<IEffect> m_effect;
    QMetaObject::Connection m_nameConnection;
};

} // namespace OrvennaCore
