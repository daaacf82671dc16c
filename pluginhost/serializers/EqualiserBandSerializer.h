/*
 * Declares a band that can be written to JSON from any ICopyableEqualiserBand and read back
 * through that same interface, with every getter answering from the held object.
 */
#pragma once

#include "model/blocks/IEqualiserBand.h"

#include <QJsonObject>

namespace Orvenna::Core {

// One element of an equaliser's "bands".
class EqualiserBandSerializer : public ICopyableEqualiserBand
{
public:
    explicit EqualiserBandSerializer(const QJsonObject &object);

    // Static, because the source is usually another implementation of the interface and no
    // instance is needed to write.
    static QJsonObject toJson(const ICopyableEqualiserBand &band);

    QString name() const override;
    float gain() const override;
    int frequency() const override;
    float qValue() const override;
    OrvennaCore::EqualiserBandType bandType() const override;
    bool dynamicsEnabled() const override;
    EqualiserBandDynamicsMode dynamicsMode() const override;
    float dynamicsThreshold() const override;
    float dynamicsRatio() const override;
    float dynamicsAttack() const override;
    float dynamicsRelease() const override;

private:
    const QJsonObject m_object;
};

} // namespace Orvenna::Core
