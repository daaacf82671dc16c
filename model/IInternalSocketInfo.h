#pragma once

#include <QObject>

namespace OrvennaCore {

// The name source of internal sockets: a channel, an effect slot or a fixed console place.
class IInternalSocketInfo : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void nameChanged();
};

} // namespace OrvennaCore
