#pragma once

#include "model/CoreObject.h"
#include "model/ModelTypes.h"
#include "model/copy/ChannelCopyProperties.h"
#include "model/property/Property.h"

#include <QVector>

namespace Orvenna::Core {
class IAudioSource;
class ICopyableEqualiserBand;
class ICopyLimitReporter;

// What an equaliser copy or preset reads.
class ICopyableEqualiser
{
public:
    virtual ~ICopyableEqualiser() = default;
    virtual bool enabled() const = 0;
    virtual int bandCount() const = 0;
    // Null when out of range.
    virtual const ICopyableEqualiserBand *copyableBand(quint16 index) const = 0;
};

} // namespace Orvenna::Core

namespace OrvennaCore {

class IEqualiserBand;
class IPassband;

// A channel's parametric equaliser: an on/off switch over its bands; it also
// holds the channel's filter block and owns its output source.
class IEqualiser : public CoreObject, public Orvenna::Core::ICopyableEqualiser
{
    Q_OBJECT
public:
    using CoreObject::CoreObject;

    virtual quint16 addressNumber() const = 0;
    virtual quint16 channelNumber() const = 0;
    virtual ChannelType channelType() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual void resetBands() = 0;
    virtual QVector<IEqualiserBand *> bands() const = 0;
    // Null when out of range.
    virtual IEqualiserBand *band(quint16 index) const = 0;
    virtual IPassband *passband() const = 0;
    // The equaliser keeps ownership.
    virtual Orvenna::Core::IAudioSource *outputSource() const = 0;
    // The one flag covers the switch and every band; a band whose dynamics were
    // refused a unit is reported to the reporter, when given.
    virtual void copyFrom(const Orvenna::Core::ICopyableEqualiser *other,
                          const Orvenna::Core::CopyFlag &group,
                          Orvenna::Core::ICopyLimitReporter *reporter) = 0;

    Orvenna::Common::Property<bool, Orvenna::Common::NoLimits, 0> enabledProperty;

signals:
    void enabledChanged(bool enabled);
};

} // namespace OrvennaCore
