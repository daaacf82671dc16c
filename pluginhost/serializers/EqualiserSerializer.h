#pragma once

#include "pluginhost/serializers/EqualiserBandSerializer.h"
#include "pluginhost/serializers/LazyChild.h"

#include "model/blocks/IEqualiser.h"

#include <QJsonObject>

namespace Orvenna::Core {

// The equaliser of a channel preset ("equaliser") with its bands.
class EqualiserSerializer : public ICopyableEqualiser
{
public:
    explicit EqualiserSerializer(const QJsonObject &object);

    // A band the equaliser lacks keeps its place as null, so later bands keep their index.
    static QJsonObject toJson(const ICopyableEqualiser &equaliser);

    bool enabled() const override;
    int bandCount() const override;
    const ICopyableEqualiserBand *copyableBand(quint16 index) const override;

private:
    const QJsonObject m_object;
    LazyChildList<EqualiserBandSerializer> m_bands;
};

} // namespace Orvenna::Core
