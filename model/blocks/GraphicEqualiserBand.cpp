/*
 * Stores the gain of one fixed-frequency band and a flat memory that lets toggleFlat bring an
 * earlier gain back. Gain and memory change together under one mutex, and the signal leaves after
 * the lock is released. Setter, defaults and copy go through storeGain, while flatten and
 * toggleFlat write the pair themselves.
 */
#include "model/blocks/GraphicEqualiserBand.h"

#include "model/property/Property.h"

namespace Orvenna::Core {

namespace {

using OrvennaCore::GangingMode;

float clampGain(float gain)
{
    return Common::clampToLimits<float, Limits::GraphicEqualiserBand::Gain>(gain);
}

} // namespace

GraphicEqualiserBand::GraphicEqualiserBand(OrvennaCore::IConsoleState *consoleState, quint16 equaliserNumber,
                                           quint16 bandIndex, float frequency, QObject *parent)
    : IGraphicEqualiserBand(consoleState, OrvennaCore::PerSnapshot, parent),
      m_equaliserNumber(equaliserNumber), m_bandIndex(bandIndex), m_frequency(frequency)
{}

float GraphicEqualiserBand::bandFrequency(int bandIndex)
{
    // Checked before the table access, so a negative or too large index gives 0 instead of reading
    // outside the table.
    if (bandIndex < 0 || bandIndex >= GraphicEqualiserBandCount)
        return 0.0f;
    return GraphicEqualiserBandFrequencies[std::size_t(bandIndex)];
}

quint16 GraphicEqualiserBand::equaliserNumber() const
{
    return m_equaliserNumber;
}

quint16 GraphicEqualiserBand::bandIndex() const
{
    return m_bandIndex;
}

float GraphicEqualiserBand::frequency() const
{
    return m_frequency;
}

float GraphicEqualiserBand::gain() const
{
    return m_gain.load();
}

void GraphicEqualiserBand::setGain(float gain)
{
    storeGain(gain, followMode(), consoleApplyingInitialDefaults());
}

void GraphicEqualiserBand::flatten()
{
    float old;
    {
        std::lock_guard<std::mutex> lock(m_gainMutex);
        // Forgetting the memory means a later toggleFlat cannot bring back the gain from before
        // this call.
        m_flatMemory.store(0.0f);
        old = m_gain.exchange(0.0f);
    }
    // Sent even when the gain was already 0, and Absolute even for a band excluded from its gang.
    // A gain of 6 gives 0 with a delta of -6.
    emit gainChanged(0.0f, -old, GangingMode::Absolute);
}

void GraphicEqualiserBand::toggleFlat()
{
    float old;
    float now;
    {
        std::lock_guard<std::mutex> lock(m_gainMutex);
        old = m_gain.load();
        const float memory = m_flatMemory.load();
        // A memory of 0 means nothing is remembered. From gain 6 the first call stores 6 and goes
        // to 0, and the second returns to 6 and clears the memory.
        if (memory == 0.0f) {
            m_flatMemory.store(old);
            now = 0.0f;
        } else {
            now = clampGain(memory);
            m_flatMemory.store(0.0f);
        }
        m_gain.store(now);
    }
    emit gainChanged(now, now - old, followMode());
}

void GraphicEqualiserBand::setExcludeFromGang(bool exclude)
{
    m_excludedFromGang.store(exclude);
}

bool GraphicEqualiserBand::copyFrom(const IGraphicEqualiserBand *other)
{
    if (!other || other == this)
        return false;
    storeGain(other->gain(), GangingMode::Local, false);
    return true;
}

bool GraphicEqualiserBand::bandFlag() const
{
    return m_bandFlag.load();
}

void GraphicEqualiserBand::setBandFlag(bool flag)
{
    m_bandFlag.store(flag);
}

bool GraphicEqualiserBand::isExcludedFromGang() const
{
    return m_excludedFromGang.load();
}

float GraphicEqualiserBand::flatMemory() const
{
    return m_flatMemory.load();
}

void GraphicEqualiserBand::setDefaults()
{
    CoreObject::setDefaults();
    storeGain(0.0f, followMode(), consoleApplyingInitialDefaults());
}

GangingMode GraphicEqualiserBand::followMode() const
{
    // An excluded band still signals its change, but marks it Local.
    return m_excludedFromGang.load() ? GangingMode::Local : GangingMode::Relative;
}

void GraphicEqualiserBand::storeGain(float gain, GangingMode mode, bool force)
{
    const float clamped = clampGain(gain);
    float old;
    {
        std::lock_guard<std::mutex> lock(m_gainMutex);
        // Cleared before the early return, so even storing the present gain ends a toggled flat
        // state.
        m_flatMemory.store(0.0f);
        old = m_gain.load();
        if (clamped == old && !force)
            return;
        m_gain.store(clamped);
    }
    // Outside the lock because std::mutex is not recursive: a directly connected slot that sets
    // the gain again would otherwise deadlock.
    emit gainChanged(clamped, clamped - old, mode);
}

} // namespace Orvenna::Core
