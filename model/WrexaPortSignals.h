#pragma once

#include <QObject>

namespace Orvenna::Core {

// Change signals of a card-slot port.
class WrexaPortSignals : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void portDeviceTypeChanged();
};

} // namespace Orvenna::Core
