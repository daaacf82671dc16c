/*
 * Abstract source of the address builders from which the channel and block factories take their
 * addresses. There is one method per kind of channel and one for the graphic equaliser model.
 */
#pragma once

#include <QObject>

namespace OrvennaCore {

class IChannelOscAddressBuilder;
class IGraphicsEqualiserModelOscAddressBuilder;
class ISoloChannelOscAddressBuilder;

// Makes the top address builders; each builder is a Qt child of the parent given.
class IOscAddressBuilderFactory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // No channel number is passed in. The implementation picks it, so the order of calls decides
    // which channel gets which address.
    virtual IChannelOscAddressBuilder *createInputChannelBuilder(QObject *parent) = 0;
    virtual IChannelOscAddressBuilder *createBusChannelBuilder(QObject *parent) = 0;
    virtual IChannelOscAddressBuilder *createControlGroupChannelBuilder(QObject *parent) = 0;
    virtual IChannelOscAddressBuilder *createMasterChannelBuilder(QObject *parent) = 0;
    virtual ISoloChannelOscAddressBuilder *createSoloChannelBuilder(QObject *parent) = 0;
    virtual IChannelOscAddressBuilder *createMatrixChannelBuilder(QObject *parent) = 0;
    virtual IGraphicsEqualiserModelOscAddressBuilder *createGraphicEqualiserModelBuilder(QObject *parent) = 0;
};

} // namespace OrvennaCore
