#pragma once

#include <QObject>
#include <QVector>

#include <memory>

namespace OrvennaCore {

class IMeter;
class IReceiverSocket;

// The spectrum analyser: 32 band meters fed from one receiver socket.
class ISpectrumAnalyzer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // In band order.
    virtual QVector<std::weak_ptr<IMeter>> meters() const = 0;
    // Owned by the analyser.
    virtual IReceiverSocket *inputSocket() const = 0;
};

} // namespace OrvennaCore
