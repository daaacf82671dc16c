/*
 * Gives abstract access to the persisted settings of an equaliser band, so a caller can use the
 * record without knowing how it is kept. A setting is a getter and setter pair, while the row id
 * and the band number can only be read. The dynamics part has a switch of its own beside the plain
 * filter values.
 */
#pragma once

#include "model/blocks/IEqualiserBand.h"

#include <QString>
#include <QtGlobal>

namespace Orvenna::Core {

// The stored values of one band of a channel equaliser in one snapshot.
class IEqualiserBandData
{
public:
    virtual ~IEqualiserBandData() = default;

    // The row id, answered by the record base.
    virtual quint64 id() const = 0;
    // Has no setter, so for users of this interface a record stays with its band.
    virtual quint8 bandNumber() const = 0;
    virtual QString name() const = 0;
    virtual void setName(const QString &name) = 0;
    virtual float gain() const = 0;
    virtual void setGain(float gain) = 0;
    // A whole number, so a fractional frequency has to be rounded or truncated before it is
    // stored.
    virtual int frequency() const = 0;
    virtual void setFrequency(int frequency) = 0;
    virtual float qvalue() const = 0;
    virtual void setQvalue(float qvalue) = 0;
    virtual OrvennaCore::EqualiserBandType bandType() const = 0;
    virtual void setBandType(OrvennaCore::EqualiserBandType bandType) = 0;
    virtual bool dynamicsEnabled() const = 0;
    virtual void setDynamicsEnabled(bool dynamicsEnabled) = 0;
    virtual Orvenna::Core::EqualiserBandDynamicsMode dynamicsMode() const = 0;
    virtual void setDynamicsMode(Orvenna::Core::EqualiserBandDynamicsMode dynamicsMode) = 0;
    virtual float dynamicsThreshold() const = 0;
    virtual void setDynamicsThreshold(float dynamicsThreshold) = 0;
    virtual float dynamicsRatio() const = 0;
    virtual void setDynamicsRatio(float dynamicsRatio) = 0;
    virtual float dynamicsAttack() const = 0;
    virtual void setDynamicsAttack(float dynamicsAttack) = 0;
    virtual float dynamicsRelease() const = 0;
    virtual void setDynamicsRelease(float dynamicsRelease) = 0;
};

} // namespace Orvenna::Core
