#pragma once

#include "model/addresses/IChannelOscAddressBuilder.h"

#include <QObject>

namespace OrvennaCore {

// Top builder of a channel: <base>/<number>, e.g. /channel/5.
class ChannelOscAddressBuilder : public QObject, public IChannelOscAddressBuilder
{
    Q_OBJECT
public:
    ChannelOscAddressBuilder(quint16 number, const QString &base, QObject *parent = nullptr);

    quint16 number() const override;
    QString address() const override;
    IInputOscAddressBuilder *createInputBuilder() override;
    IOscAddressBuilder *createValvixBuilder() override;
    IOutputOscAddressBuilder *createOutputBuilder() override;
    IInsertOscAddressBuilder *createFirstInsertBuilder() override;
    IInsertOscAddressBuilder *createSecondInsertBuilder() override;
    IInsertOscAddressBuilder *createThirdInsertBuilder() override;
    IOscAddressBuilder *createPannerBuilder() override;
    IChannelBusSendsAddressBuilder *createBusSendsBuilder() override;
    IEqualiserOscAddressBuilder *createEqualiserBuilder() override;
    IDynamicsOscAddressBuilder *createDynamicsBuilder() override;

private:
    quint16 m_number;
    QString m_base;
    QString m_numberText;
};

} // namespace OrvennaCore
