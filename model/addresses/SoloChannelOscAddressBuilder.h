/*
 * Declares the root of one solo channel's address tree, which needs only the channel number
 * because its path has no parent. The builders it creates belong to it through Qt parenting, so
 * callers must not use them after this object is gone.
 */
#pragma once

#include "model/addresses/ISoloChannelOscAddressBuilder.h"

#include <QObject>

namespace OrvennaCore {

// Top builder of a solo channel: /solo/<number>; no Valvix, third insert or bus sends.
class SoloChannelOscAddressBuilder : public QObject, public ISoloChannelOscAddressBuilder
{
    Q_OBJECT
public:
    SoloChannelOscAddressBuilder(quint16 number, QObject *parent = nullptr);

    quint16 number() const override;
    QString address() const override;
    IInputOscAddressBuilder *createInputBuilder() override;
    // Returns null, as do createThirdInsertBuilder and createBusSendsBuilder, so code that works
    // through the interface has to test the pointer.
    IOscAddressBuilder *createValvixBuilder() override;
    IOutputOscAddressBuilder *createOutputBuilder() override;
    IInsertOscAddressBuilder *createFirstInsertBuilder() override;
    IInsertOscAddressBuilder *createSecondInsertBuilder() override;
    IInsertOscAddressBuilder *createThirdInsertBuilder() override;
    IOscAddressBuilder *createPannerBuilder() override;
    IChannelBusSendsAddressBuilder *createBusSendsBuilder() override;
    IEqualiserOscAddressBuilder *createEqualiserBuilder() override;
    IDynamicsOscAddressBuilder *createDynamicsBuilder() override;
    IOscAddressBuilder *createSoloInputBuilder() override;
    IOscAddressBuilder *createSoloOutputBuilder() override;

private:
    quint16 m_number;
};

} // namespace OrvennaCore
