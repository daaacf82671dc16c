#pragma once

#include <QObject>

namespace OrvennaCore {

// Recall scope of one channel or channel kind: which property groups a recall loads.
class IChannelLoadScope : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void setLoadBusGroupSendData(bool load) = 0;

signals:
    void loadBusGroupSendDataChanged(bool load);
};

} // namespace OrvennaCore
