#pragma once

#include "ui/channels/channels/IGroupMember.h"

#include <QObject>

namespace OrvennaCore {
class IBusMember;
}

namespace UserInterface {

// A bus member as the bus's members list shows it.
class GroupMember : public QObject, public IGroupMember
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
    Q_PROPERTY(float gain READ gain NOTIFY gainChanged)
    Q_PROPERTY(OrvennaTypes::SendPosition position READ position NOTIFY positionChanged)

public:
    GroupMember(OrvennaCore::IBusMember *coreMember, QObject *parent = nullptr);

    QString name() const override;
    // An aux member at -150 dB contributes nothing and counts as disabled.
    bool enabled() const override;
    float gain() const override;
    OrvennaTypes::SendPosition position() const override;

signals:
    void nameChanged();
    void enabledChanged();
    void gainChanged();
    void positionChanged();

private:
    OrvennaCore::IBusMember *const m_coreMember;
};

// Builds member wrappers with their forwarded signals.
class IGroupMemberFactory
{
public:
    virtual ~IGroupMemberFactory() = default;
    virtual GroupMember *create(OrvennaCore::IBusMember *coreMember, QObject *parent) = 0;
};

class GroupMemberFactory : public QObject, public IGroupMemberFactory
{
    Q_OBJECT
public:
    using QObject::QObject;
    GroupMember *create(OrvennaCore::IBusMember *coreMember, QObject *parent) override;
};

} // namespace UserInterface
