/*
 * Groups the bands, the passband and the output source of one equaliser and keeps its on/off
 * switch. The switch goes through the inherited enabled property, while band settings stay in the
 * bands, to which resetting and copying are passed on. Band lookups go by position in a list from
 * which null entries were removed at construction.
 */
#include "model/blocks/Equaliser.h"

#include "model/blocks/IEqualiserBand.h"
#include "model/blocks/IPassband.h"
#include "model/copy/ICopyLimitReporter.h"
#include "model/property/ValueChangeObservers.h"

namespace OrvennaCore {

namespace {

constexpr Orvenna::Common::ValueChangeOrigin EditOrigin = 0;
constexpr Orvenna::Common::ValueChangeOrigin CopyOrigin = 1;

// Lets the loops below use the band pointers without a check. Later bands move up: from a list of
// first, null, third, band(1) returns the third.
QVector<IEqualiserBand *> withoutNulls(const QVector<IEqualiserBand *> &bands)
{
    QVector<IEqualiserBand *> result;
    for (IEqualiserBand *band : bands) {
        if (band)
            result.append(band);
    }
    return result;
}

} // namespace

// A solo channel's equaliser is kept as SessionOnly, while other channel types are PerSnapshot.
Equaliser::Equaliser(quint16 addressNumber, quint16 channelNumber, ChannelType channelType,
                     const QVector<IEqualiserBand *> &bands, IPassband *passband,
                     std::unique_ptr<Orvenna::Core::IAudioSource> outputSource, IConsoleState *consoleState,
                     QObject *parent)
    : IEqualiser(consoleState, channelType == SoloChannelType ? SessionOnly : PerSnapshot, parent),
      m_addressNumber(addressNumber), m_channelNumber(channelNumber), m_channelType(channelType),
      m_bands(withoutNulls(bands)), m_passband(passband), m_outputSource(std::move(outputSource))
{
    enabledProperty.addObserver(Orvenna::Common::makeMemberObserver<bool>(this, &IEqualiser::enabledChanged));
}

Equaliser::~Equaliser() = default;

quint16 Equaliser::addressNumber() const
{
    return m_addressNumber;
}

quint16 Equaliser::channelNumber() const
{
    return m_channelNumber;
}

ChannelType Equaliser::channelType() const
{
    return m_channelType;
}

void Equaliser::setEnabled(bool enabled)
{
    enabledProperty.set(enabled, consoleApplyingInitialDefaults(), EditOrigin);
}

void Equaliser::resetBands()
{
    for (IEqualiserBand *band : m_bands)
        band->resetBand();
}

QVector<IEqualiserBand *> Equaliser::bands() const
{
    return m_bands;
}

IEqualiserBand *Equaliser::band(quint16 index) const
{
    // An index past the end gives null, which copyFrom relies on to skip bands that the source
    // lacks.
    return index < m_bands.size() ? m_bands.at(index) : nullptr;
}

IPassband *Equaliser::passband() const
{
    return m_passband;
}

Orvenna::Core::IAudioSource *Equaliser::outputSource() const
{
    return m_outputSource.get();
}

void Equaliser::copyFrom(const Orvenna::Core::ICopyableEqualiser *other, const Orvenna::Core::CopyFlag &group,
                         Orvenna::Core::ICopyLimitReporter *reporter)
{
    // Entry 0 of the group decides whether the equaliser is copied at all. The passband is not
    // touched in either case.
    if (!other || other == static_cast<const Orvenna::Core::ICopyableEqualiser *>(this) || !group.at(0))
        return;
    enabledProperty.set(other->enabled(), false, CopyOrigin);
    for (IEqualiserBand *band : m_bands) {
        // The source is asked by band number, and this class answers such a request by list
        // position, so bands pair up correctly when numbers and positions agree.
        const Orvenna::Core::ICopyableEqualiserBand *source = other->copyableBand(band->bandNumber());
        if (!source)
            continue;
        band->copyFrom(source);
        // A band can refuse to enable its dynamics when no claim is granted, so a mismatch after
        // the copy reveals the limit. The report is made per affected band.
        if (reporter && band->dynamicsEnabled() != source->dynamicsEnabled())
            reporter->dynamicEqualiserLimitReached();
    }
}

bool Equaliser::enabled() const
{
    return enabledProperty.value();
}

int Equaliser::bandCount() const
{
    return m_bands.size();
}

const Orvenna::Core::ICopyableEqualiserBand *Equaliser::copyableBand(quint16 index) const
{
    return band(index);
}

// Resets the switch alone; the bands have their own setDefaults.
void Equaliser::setDefaults()
{
    CoreObject::setDefaults();
    enabledProperty.set(false, consoleApplyingInitialDefaults(), EditOrigin);
}

} // namespace OrvennaCore
