#pragma once

#include <QList>

#include <memory>

class QObject;

namespace OrvennaCore {

class IReceiverSocket;

// Forwards one trim to the headphone receiver sockets.
class IHeadphoneController
{
public:
    virtual ~IHeadphoneController() = default;

    // Null sockets and sockets already held are skipped.
    virtual void addReceivers(const QList<std::shared_ptr<IReceiverSocket>> &sockets) = 0;
    virtual void setTrim(float trim) = 0;
    // 0 without sockets.
    virtual float trim() const = 0;
    virtual QObject *asQObject() = 0;
};

} // namespace OrvennaCore
