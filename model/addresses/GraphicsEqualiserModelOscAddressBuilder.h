#pragma once

#include "model/addresses/IGraphicsEqualiserModelOscAddressBuilder.h"

#include <QObject>

namespace OrvennaCore {

// Top builder of the graphic equalisers: /graphiceq.
class GraphicsEqualiserModelOscAddressBuilder : public QObject,
                                                public IGraphicsEqualiserModelOscAddressBuilder
{
    Q_OBJECT
public:
    explicit GraphicsEqualiserModelOscAddressBuilder(QObject *parent = nullptr);

    QString address() const override;
    IGraphicsEqualiserOscAddressBuilder *createGraphicEqualiserBuilder(quint16 number) override;
};

} // namespace OrvennaCore
