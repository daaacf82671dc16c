/*
 * Presents one section that works in three modes and translates between the interface's mode
 * numbers and the core's. A single list of processors serves them all: the first is the single
 * band, the third the de-esser, and the whole list the multiband view. updateThreshold() asks the
 * core for the current mode to decide which of them to move.
 */
#include "ui/channels/blocks/MultiDynamics.h"

#include "ui/channels/blocks/DynamicsProcessor.h"

#include "model/blocks/IMultiBandDynamics.h"

namespace UserInterface {

MultiDynamics::MultiDynamics(OrvennaCore::IMultiBandDynamics *dynamics, QList<DynamicsProcessor *> processors,
                             Passband *passBand, StereoMeter *inputMeter, QObject *parent)
    : QObject(parent), m_dynamics(dynamics), m_processors(std::move(processors)), m_passBand(passBand),
      m_inputMeter(inputMeter)
{}

MultiDynamics::MultiDynamicsType MultiDynamics::mode() const
{
    // Matched case by case, not cast, because the two enums number the modes differently. An
    // unknown core value reads as the single band.
    switch (m_dynamics->mode()) {
    case OrvennaCore::MultiBandMode:
        return MultiBandCompressor;
    case OrvennaCore::DeEsserMode:
        return DeEsser;
    default:
        return SingleBandCompressor;
    }
}

void MultiDynamics::setMode(int mode)
{
    switch (mode) {
    case MultiBandCompressor:
        m_dynamics->setMode(OrvennaCore::MultiBandMode);
        break;
    case SingleBandCompressor:
        m_dynamics->setMode(OrvennaCore::CompressorMode);
        break;
    case DeEsser:
        m_dynamics->setMode(OrvennaCore::DeEsserMode);
        break;
    // A number outside the enum leaves the core's mode as it was.
    default:
        break;
    }
}

QString MultiDynamics::modeName() const
{
    if (!m_dynamics)
        return QString();
    switch (m_dynamics->mode()) {
    case OrvennaCore::CompressorMode:
        return tr("Comp");
    case OrvennaCore::MultiBandMode:
        return tr("MultiBand");
    case OrvennaCore::DeEsserMode:
        return tr("DeEsser");
    default:
        return QString();
    }
}

bool MultiDynamics::enabled() const
{
    return m_dynamics->enabled();
}

void MultiDynamics::setEnabled(bool enabled)
{
    m_dynamics->setEnabled(enabled);
}

QList<QObject *> MultiDynamics::multiBandProcessors() const
{
    // Copied item by item because a QList of DynamicsProcessor pointers does not convert to one of
    // QObject pointers.
    QList<QObject *> processors;
    for (DynamicsProcessor *processor : m_processors)
        processors.append(processor);
    return processors;
}

DynamicsProcessor *MultiDynamics::singleBandProcessor() const
{
    // value() returns null when the index does not exist, so an empty list gives no processor
    // instead of failing.
    return m_processors.value(0);
}

DynamicsProcessor *MultiDynamics::deEsserProcessor() const
{
    // The de-esser uses the third processor; a list of fewer than three gives null.
    return m_processors.value(2);
}

bool MultiDynamics::safeEnabled() const
{
    return m_dynamics->isSafeEnabled();
}

void MultiDynamics::setSafeEnabled(bool safe)
{
    m_dynamics->setSafeEnabled(safe);
}

void MultiDynamics::clear()
{
    m_dynamics->setDefaults();
}

void MultiDynamics::updateThreshold(float delta)
{
    // Shifts a processor from its own threshold, so a delta of -3 asks for -23 where it stood at
    // -20. The null check covers the lookups above, which may find nothing.
    const auto move = [delta](DynamicsProcessor *processor) {
        if (processor)
            processor->setThreshold(processor->threshold() + delta);
    };
    switch (m_dynamics->mode()) {
    case OrvennaCore::MultiBandMode:
        for (DynamicsProcessor *processor : m_processors)
            move(processor);
        break;
    case OrvennaCore::DeEsserMode:
        move(deEsserProcessor());
        break;
    // Covers compressor mode and unknown values, in line with the fallback in mode().
    default:
        move(singleBandProcessor());
        break;
    }
}

} // namespace UserInterface
