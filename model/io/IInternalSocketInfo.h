#pragma once

#include <QObject>

#include <functional>

namespace OrvennaCore {

// The name source of internal sockets: a channel, an effect slot or a fixed console place.
// The socket passes its own kind (the place it serves) and its mode.
class IInternalSocketInfo : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The internal socket number the engine addresses the socket by.
    virtual quint16 socketNumber(int kind, int mode) const = 0;
    // Number of the owning channel, effect or fixed socket.
    virtual quint16 ownerNumber() const = 0;
    virtual QString name(int kind) const = 0;
    // The number shown to the user.
    virtual quint16 displayNumber() const = 0;
    // The message kind of the socket's engine messages.
    virtual int category(int kind) const = 0;
    // Whether a recall may follow a stored route to the socket.
    virtual bool isRouteInScope(int kind, quint64 snapshotId) const = 0;
    // Whether a recall may touch the socket; the default predicate decides where the owner does not.
    virtual bool isRecalled(int kind, quint64 snapshotId, const std::function<bool()> &predicate) const = 0;

signals:
    void nameChanged();
};

} // namespace OrvennaCore
