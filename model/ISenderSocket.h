#pragma once

#include "CoreObject.h"

#include <functional>

namespace OrvennaCore {

// A source of the routing (an input, a channel output, an insert send ...).
class ISenderSocket : public CoreObject
{
    Q_OBJECT
public:
    using CoreObject::CoreObject;

    // Mode 2 on a source's second sender means a source wider than mono.
    virtual int mode() const = 0;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    // Identifier of the socket's stored record.
    virtual quint64 socketInfoId() const = 0;
    // Type of the device the socket belongs to (1 the internal device).
    virtual int deviceType() const = 0;
    virtual int hardwareNumber() const = 0;
    virtual quint16 socketNumber() const = 0;
    // Drops every route of a receiver to this socket.
    virtual void clearAllRoutings() = 0;

    // Whether a recall may touch this socket: ordinary sockets run the check,
    // internal ones ask the object they belong to.
    virtual bool decideInScope(const std::function<bool()> &check) const { return !check || check(); }
    // Whether a recall may touch a receiver routed to this socket.
    virtual bool acceptsRoutedReceiverInScope() const { return true; }

signals:
    void modeChanged();
    void enabledChanged();
};

} // namespace OrvennaCore
