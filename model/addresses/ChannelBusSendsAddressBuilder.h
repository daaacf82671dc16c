#pragma once

#include "model/addresses/IChannelBusSendsAddressBuilder.h"

#include <QObject>

namespace OrvennaCore {

// Builder of a channel's bus sends.
class ChannelBusSendsAddressBuilder : public QObject, public IChannelBusSendsAddressBuilder
{
    Q_OBJECT
public:
    ChannelBusSendsAddressBuilder(quint16 number, const QString &parentPath, QObject *parent = nullptr);

    quint16 number() const override;
    QString address() const override;
    IOscAddressBuilder *createBusSendBuilder(quint16 busNumber) override;

private:
    quint16 m_number;
    QString m_parentPath;
};

} // namespace OrvennaCore
