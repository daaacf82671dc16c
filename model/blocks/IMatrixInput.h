#pragma once

#include "model/CoreObject.h"

#include <QString>
#include <QVector>

#include <memory>

namespace OrvennaCore {

class IMatrixBusSend;
class IReceiverSocket;

// An input of the matrix section, with one send per matrix bus.
class IMatrixInput : public CoreObject
{
    Q_OBJECT
public:
    using CoreObject::CoreObject;

    // From 0.
    virtual quint16 matrixInputNumber() const = 0;
    virtual quint16 displayNumber() const = 0;
    virtual QString name() const = 0;
    virtual void setName(const QString &name) = 0;
    // In bus order.
    virtual QVector<IMatrixBusSend *> matrixSends() const = 0;
    virtual std::weak_ptr<IReceiverSocket> inputSocket() const = 0;

signals:
    void nameChanged(QString newName);
};

} // namespace OrvennaCore
