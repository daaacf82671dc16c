/*
 * Presents a core dynamics processor as view properties without keeping a copy: getters read the
 * core and setters write through to it. Only the knee is translated, because the view numbers it
 * in the opposite direction. The setters emit no signal themselves.
 */
#include "ui/channels/blocks/DynamicsProcessor.h"

#include "model/blocks/IDynamicsProcessor.h"

namespace UserInterface {

namespace {

// The core's numbers, kept apart from DynamicsKnee because hard is 0 here and 2 there; only medium
// is 1 in both.
constexpr int CoreHardKnee = 0;
constexpr int CoreMediumKnee = 1;
constexpr int CoreSoftKnee = 2;

} // namespace

// The processor is followed on every access without a check, so it must be non-null and outlive
// this object.
DynamicsProcessor::DynamicsProcessor(OrvennaCore::IDynamicsProcessor *processor, IMeter *meter,
                                     QObject *parent)
    : QObject(parent), m_processor(processor), m_meter(meter)
{}

bool DynamicsProcessor::enabled() const
{
    return m_processor->enabled();
}

void DynamicsProcessor::setEnabled(bool enabled)
{
    // Passed on without a comparison or range check, as in all the setters below except setKnee.
    m_processor->setEnabled(enabled);
}

bool DynamicsProcessor::listen() const
{
    return m_processor->listen();
}

void DynamicsProcessor::setListen(bool listen)
{
    m_processor->setListen(listen);
}

float DynamicsProcessor::threshold() const
{
    return m_processor->threshold();
}

void DynamicsProcessor::setThreshold(float threshold)
{
    m_processor->setThreshold(threshold);
}

float DynamicsProcessor::attack() const
{
    return m_processor->attack();
}

void DynamicsProcessor::setAttack(float attack)
{
    m_processor->setAttack(attack);
}

float DynamicsProcessor::release() const
{
    return m_processor->release();
}

void DynamicsProcessor::setRelease(float release)
{
    m_processor->setRelease(release);
}

float DynamicsProcessor::hold() const
{
    return m_processor->hold();
}

void DynamicsProcessor::setHold(float hold)
{
    m_processor->setHold(hold);
}

float DynamicsProcessor::range() const
{
    return m_processor->range();
}

void DynamicsProcessor::setRange(float range)
{
    m_processor->setRange(range);
}

float DynamicsProcessor::ratio() const
{
    return m_processor->ratio();
}

void DynamicsProcessor::setRatio(float ratio)
{
    m_processor->setRatio(ratio);
}

float DynamicsProcessor::gain() const
{
    return m_processor->gain();
}

void DynamicsProcessor::setGain(float gain)
{
    m_processor->setGain(gain);
}

float DynamicsProcessor::kneeInDb() const
{
    // Works on the core's number, not on DynamicsKnee: 0 gives 0 dB, 1 gives 6 and 2 gives 12.
    switch (m_processor->knee()) {
    case CoreHardKnee:
        return 0.0f;
    case CoreMediumKnee:
        return 6.0f;
    // Any other core number, such as 3, also counts as soft. knee() does the same, so the two
    // agree.
    default:
        return 12.0f;
    }
}

DynamicsProcessor::DynamicsKnee DynamicsProcessor::knee() const
{
    // A core value of 2 comes back as SoftKnee, which is 0, and a core value of 0 as HardKnee,
    // which is 2.
    switch (m_processor->knee()) {
    case CoreHardKnee:
        return HardKnee;
    case CoreMediumKnee:
        return MediumKnee;
    default:
        return SoftKnee;
    }
}

void DynamicsProcessor::setKnee(int knee)
{
    // The reverse of knee(): setKnee(0) means soft and writes 2 to the core.
    switch (knee) {
    case SoftKnee:
        m_processor->setKnee(CoreSoftKnee);
        break;
    case MediumKnee:
        m_processor->setKnee(CoreMediumKnee);
        break;
    case HardKnee:
        m_processor->setKnee(CoreHardKnee);
        break;
    // An unknown number, such as -1 or 3, leaves the core's knee unchanged, whereas the getters
    // read unknown core numbers as soft.
    default:
        break;
    }
}

} // namespace UserInterface
