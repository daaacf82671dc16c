#pragma once

#include "pluginhost/serializers/DynamicsProcessorSerializer.h"
#include "pluginhost/serializers/LazyChild.h"
#include "pluginhost/serializers/PassbandSerializer.h"

#include "model/copy/ICopyableMultiBandDynamics.h"

#include <QJsonObject>

namespace Orvenna::Core {

// The multiband dynamics of a channel preset ("multiband"): filters and three processors.
class MultiBandDynamicsSerializer : public ICopyableMultiBandDynamics
{
public:
    static constexpr int ProcessorCount = 3;

    explicit MultiBandDynamicsSerializer(const QJsonObject &object);

    // A processor the block lacks keeps its place as null.
    static QJsonObject toJson(const ICopyableMultiBandDynamics &dynamics);

    bool enabled() const override;
    OrvennaCore::MultiBandDynamicsMode mode() const override;
    const ICopyablePassband *copyablePassband() const override;
    const ICopyableDynamicsProcessor *copyableProcessor(int index) const override;

private:
    const QJsonObject m_object;
    LazyChild<PassbandSerializer> m_passband;
    LazyChildList<DynamicsProcessorSerializer> m_processors;
};

} // namespace Orvenna::Core
