/*
 * Keeps a high-pass and a low-pass frequency in four sets, of which the filter mode selects the
 * active one, and derives centre and bandwidth from that pair. Edits go to the properties, which
 * store through the apply methods; these clamp the value and keep the high-pass at or below the
 * low-pass. While a snapshot loads, types other than ChannelFiltersPassband write to set 0
 * instead, and finalizeSnapshotLoad then moves the result into the set active at that moment.
 */
#include "model/blocks/Passband.h"

#include "model/IConsoleState.h"
#include "model/QueuedCallBatch.h"
#include "model/property/ValueChangeObservers.h"

#include <cmath>

namespace OrvennaCore {

namespace {

constexpr Orvenna::Common::ValueChangeOrigin EditOrigin = 0;
constexpr Orvenna::Common::ValueChangeOrigin CopyOrigin = 1;
constexpr Orvenna::Common::ValueChangeOrigin AnnounceOrigin = 2;

} // namespace

Passband::Passband(PassbandType type, quint16 channelNumber, ChannelType channelType, const QString &address,
                   float lowerBound, float upperBound, IConsoleState *consoleState, QObject *parent)
    : IPassband(consoleState, channelType == SoloChannelType ? SessionOnly : PerSnapshot, parent),
      m_type(type), m_channelNumber(channelNumber), m_channelType(channelType), m_address(address),
      m_lowerBound(lowerBound), m_upperBound(upperBound)
{
    // The arrays start at 0, and the centre and bandwidth calculations divide by these
    // frequencies, so each set first gets the full range. No lock is needed while nothing else can
    // reach the object.
    for (int set = 0; set < FilterSetCount; ++set)
        setFilterSetLocked(set, lowerBound, upperBound);

    using Orvenna::Common::makeMemberObserver;
    highPassFilterEnabledProperty.addObserver(
        makeMemberObserver<bool>(this, &IPassband::highPassFilterEnabledChanged));
    highPassFilterFrequencyProperty.addObserver(
        makeMemberObserver<float>(this, &IPassband::highPassFilterFrequencyChanged));
    lowPassFilterEnabledProperty.addObserver(
        makeMemberObserver<bool>(this, &IPassband::lowPassFilterEnabledChanged));
    lowPassFilterFrequencyProperty.addObserver(
        makeMemberObserver<float>(this, &IPassband::lowPassFilterFrequencyChanged));

    if (consoleState)
        (new Orvenna::Core::QueuedCallBatch(this, Orvenna::Core::QueuedCallBatch::threadQueue()))
            ->relayAcross(consoleState, &IConsoleState::snapshotLoadEnds, this,
                          &Passband::finalizeSnapshotLoad);
}

QString Passband::address() const
{
    return m_address;
}

PassbandType Passband::passbandType() const
{
    return m_type;
}

quint16 Passband::channelNumber() const
{
    return static_cast<quint16>(m_channelNumber);
}

ChannelType Passband::channelType() const
{
    return static_cast<ChannelType>(m_channelType);
}

int Passband::filterMode() const
{
    return m_type == ChannelFiltersPassband ? 1 : m_filterMode.load();
}

void Passband::setFilterMode(int mode)
{
    if (m_filterMode.exchange(mode) == mode && !consoleApplyingInitialDefaults())
        return;
    if (mode != 0) {
        // A new mode can select another set, so both frequencies may differ though neither was
        // written. After defaults, a multi-band passband going from mode 2 to mode 4 moves from
        // 130 and 1000 to 5000 and 10000.
        highPassFilterFrequencyProperty.announce(AnnounceOrigin);
        lowPassFilterFrequencyProperty.announce(AnnounceOrigin);
    }
}

float Passband::minimumCentreFrequency() const
{
    // The centre at which the high-pass frequency meets the lower bound while the ratio stays the
    // same: for 100 and 400 with a lower bound of 20, that is 200 / 100 * 20 = 40.
    return centreFrequency() / currentHighPassFilterFrequency() * m_lowerBound;
}

float Passband::maximumCentreFrequency() const
{
    return centreFrequency() / currentLowPassFilterFrequency() * m_upperBound;
}

void Passband::setHighPassFilterEnabled(bool enabled)
{
    highPassFilterEnabledProperty.set(enabled, consoleApplyingInitialDefaults(), EditOrigin);
}

void Passband::setLowPassFilterEnabled(bool enabled)
{
    lowPassFilterEnabledProperty.set(enabled, consoleApplyingInitialDefaults(), EditOrigin);
}

void Passband::setHighPassFilterFrequency(float frequency)
{
    highPassFilterFrequencyProperty.set(frequency, consoleApplyingInitialDefaults(), EditOrigin);
}

void Passband::setLowPassFilterFrequency(float frequency)
{
    lowPassFilterFrequencyProperty.set(frequency, consoleApplyingInitialDefaults(), EditOrigin);
}

float Passband::centreFrequency() const
{
    std::lock_guard<std::mutex> lock(m_setsMutex);
    const int set = activeSet();
    // The set is looked up once and both values are read under the lock, so they belong together.
    // For 100 and 400 the result is 200, and bandwidth() gives log2(4) = 2 octaves.
    return std::sqrt(highPassAt(set) * lowPassAt(set));
}

void Passband::setCentreFrequency(float centre)
{
    if (!std::isfinite(centre))
        return;
    float ratio = 1.0f;
    {
        std::lock_guard<std::mutex> lock(m_setsMutex);
        const int set = activeSet();
        ratio = lowPassAt(set) / highPassAt(set);
    }
    // Called after the lock is released, because the properties store through methods that take
    // the same non-recursive mutex.
    applyCentreAndRatio(centre, ratio);
}

float Passband::bandwidth() const
{
    std::lock_guard<std::mutex> lock(m_setsMutex);
    const int set = activeSet();
    return std::log2(lowPassAt(set) / highPassAt(set));
}

void Passband::setBandwidth(float octaves)
{
    if (!std::isfinite(octaves))
        return;
    applyCentreAndRatio(centreFrequency(), std::exp2(octaves));
}

void Passband::applyCentreAndRatio(float centre, float ratio)
{
    // Centre 1000 and ratio 4 give 500 and 2000. Near an end the band slides inward and keeps its
    // ratio: with bounds 20 and 20000, centre 30 gives a high-pass of 15, so the low-pass becomes
    // 20 * 4 = 80; centre 15000 gives a low-pass of 30000, so the high-pass becomes 5000. The
    // setters then clamp 15 to 20 and 30000 to 20000.
    float highPass = std::sqrt(centre * centre / ratio);
    float lowPass = highPass < m_lowerBound ? m_lowerBound * ratio : std::sqrt(centre * centre * ratio);
    if (lowPass > m_upperBound)
        highPass = m_upperBound / ratio;
    // The properties compare, store through the clamping setters and notify.
    highPassFilterFrequencyProperty.set(highPass, false, EditOrigin);
    lowPassFilterFrequencyProperty.set(lowPass, false, EditOrigin);
}

void Passband::copyFrom(const Orvenna::Core::ICopyablePassband *other, const Orvenna::Core::CopyFlag &flags)
{
    if (!other || other == static_cast<const Orvenna::Core::ICopyablePassband *>(this) || !flags.at(0))
        return;
    highPassFilterEnabledProperty.set(other->highPassFilterEnabled(), false, CopyOrigin);
    // High-pass before low-pass: copying 1000 and 2000 onto 100 and 400 first pushes the low-pass
    // up to 1000 and then sets it to 2000.
    highPassFilterFrequencyProperty.set(other->highPassFilterFrequency(), false, CopyOrigin);
    lowPassFilterEnabledProperty.set(other->lowPassFilterEnabled(), false, CopyOrigin);
    lowPassFilterFrequencyProperty.set(other->lowPassFilterFrequency(), false, CopyOrigin);
}

bool Passband::applyHighPassFilterFrequency(float frequency)
{
    const float value = clampFrequency(frequency);
    if (staging()) {
        // Must come before the lock, since beginStaging takes m_setsMutex itself.
        beginStaging();
        std::lock_guard<std::mutex> lock(m_setsMutex);
        m_highPass[0].store(value, std::memory_order_release);
        if (value > lowPassAt(0))
            m_lowPass[0].store(value, std::memory_order_release);
        // Staged values stay unseen until the load ends.
        return false;
    }
    float lowPass = 0.0f;
    {
        std::lock_guard<std::mutex> lock(m_setsMutex);
        const int set = activeSet();
        m_highPass[set].store(value, std::memory_order_release);
        lowPass = lowPassAt(set);
    }
    // Raising the high-pass from 500 to 1000 under a low-pass of 800 moves the low-pass to 1000 as
    // well. The check in the other apply method then finds equal values, so the two do not keep
    // calling each other.
    if (value > lowPass)
        lowPassFilterFrequencyProperty.set(value, false, EditOrigin);
    return true;
}

float Passband::currentHighPassFilterFrequency() const
{
    return highPassAt(activeSet());
}

bool Passband::applyLowPassFilterFrequency(float frequency)
{
    const float value = clampFrequency(frequency);
    if (staging()) {
        beginStaging();
        std::lock_guard<std::mutex> lock(m_setsMutex);
        m_lowPass[0].store(value, std::memory_order_release);
        if (value < highPassAt(0))
            m_highPass[0].store(value, std::memory_order_release);
        return false;
    }
    float highPass = 0.0f;
    {
        std::lock_guard<std::mutex> lock(m_setsMutex);
        const int set = activeSet();
        m_lowPass[set].store(value, std::memory_order_release);
        highPass = highPassAt(set);
    }
    if (value < highPass)
        highPassFilterFrequencyProperty.set(value, false, EditOrigin);
    return true;
}

float Passband::currentLowPassFilterFrequency() const
{
    return lowPassAt(activeSet());
}

bool Passband::highPassFilterEnabled() const
{
    return highPassFilterEnabledProperty.value();
}

bool Passband::lowPassFilterEnabled() const
{
    return lowPassFilterEnabledProperty.value();
}

float Passband::highPassFilterFrequency() const
{
    return highPassFilterFrequencyProperty.value();
}

float Passband::lowPassFilterFrequency() const
{
    return lowPassFilterFrequencyProperty.value();
}

void Passband::setDefaults()
{
    CoreObject::setDefaults();
    {
        std::lock_guard<std::mutex> lock(m_setsMutex);
        setFilterSetLocked(0, 20.0f, 20000.0f);
        switch (m_type) {
        case ChannelFiltersPassband:
            break;
        case MultiBandFiltersPassband:
            setFilterSetLocked(1, 130.0f, 1000.0f);
            setFilterSetLocked(2, 20.0f, 20000.0f);
            setFilterSetLocked(3, 5000.0f, 10000.0f);
            break;
        case KeyFiltersPassband:
            for (int set = 1; set < FilterSetCount; ++set)
                setFilterSetLocked(set, 20.0f, 20000.0f);
            break;
        }
    }
    if (m_type == ChannelFiltersPassband) {
        highPassFilterEnabledProperty.set(false, false, EditOrigin);
        lowPassFilterEnabledProperty.set(false, false, EditOrigin);
    }
    // The sets were written past the properties, so observers are told here. The lock is released
    // by then, since a slot may ask for centreFrequency(), which takes it.
    highPassFilterFrequencyProperty.announce(AnnounceOrigin);
    lowPassFilterFrequencyProperty.announce(AnnounceOrigin);
}

void Passband::prepareForSnapshotLoad()
{
    if (m_type != ChannelFiltersPassband)
        beginStaging();
}

void Passband::finalizeSnapshotLoad()
{
    if (m_loadPending.load() && m_type != ChannelFiltersPassband) {
        float highPass = 0.0f;
        float lowPass = 0.0f;
        {
            std::lock_guard<std::mutex> lock(m_setsMutex);
            highPass = highPassAt(0);
            lowPass = lowPassAt(0);
        }
        // snapshotLoading() must be false by now, or these setters would write to set 0 again
        // instead of the current mode's set.
        setHighPassFilterFrequency(highPass);
        setLowPassFilterFrequency(lowPass);
    }
    m_loadPending.store(false);
}

// Several modes share a set, and unlisted ones, including 0 and 1, use set 0, so the result is a
// valid index for any input.
int Passband::filterSetForMode(int mode)
{
    switch (mode) {
    case 2:
    case 6:
        return 1;
    case 3:
    case 5:
        return 2;
    case 4:
    case 7:
        return 3;
    default:
        return 0;
    }
}

int Passband::activeSet() const
{
    return filterSetForMode(filterMode());
}

bool Passband::staging() const
{
    return m_type != ChannelFiltersPassband && consoleState() && consoleState()->snapshotLoading();
}

void Passband::beginStaging()
{
    if (m_loadPending.load())
        return;
    std::lock_guard<std::mutex> staging(m_stagingMutex);
    // Checked again under the mutex, because another thread may have filled set 0 in the meantime
    // and a second copy would overwrite values already staged.
    if (m_loadPending.load())
        return;
    {
        std::lock_guard<std::mutex> lock(m_setsMutex);
        const int set = activeSet();
        // Starts from the active pair, so a load that brings only one frequency keeps the other,
        // unless the order of the pair forces it to move.
        setFilterSetLocked(0, highPassAt(set), lowPassAt(set));
    }
    // Set only after the copy, so a thread that returns early on this flag finds set 0 filled.
    m_loadPending.store(true);
}

float Passband::clampFrequency(float frequency) const
{
    // With bounds 20 and 20000, 25000 becomes 20000 and 5 becomes 20. A NaN fails both comparisons
    // and ends at the lower bound.
    const float upper = frequency > m_upperBound ? m_upperBound : frequency;
    return upper > m_lowerBound ? upper : m_lowerBound;
}

void Passband::setFilterSetLocked(int set, float highPass, float lowPass)
{
    m_highPass[set].store(highPass, std::memory_order_release);
    m_lowPass[set].store(lowPass, std::memory_order_release);
}

} // namespace OrvennaCore
