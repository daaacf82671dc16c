/*
 * Assembles an output wrapper from the pan, source and meter made by three other factories, then
 * connects the core's change signals to it. The parts come first because Output takes them in its
 * constructor and cannot swap them later.
 */
#include "ui/channels/blocks/OutputFactory.h"

#include "ui/channels/blocks/IPanFactory.h"
#include "ui/channels/blocks/Output.h"
#include "ui/channels/meters/IMeterFactory.h"
#include "ui/channels/meters/StereoMeter.h"
#include "ui/io/sockets/IAudioSourceFactory.h"

#include "model/blocks/IOutput.h"

namespace UserInterface {

OutputFactory::OutputFactory(IPanFactory *pans, IAudioSourceFactory *sources, IMeterFactory *meters,
                             QObject *parent)
    : QObject(parent), m_pans(pans), m_sources(sources), m_meters(meters)
{}

Output *OutputFactory::create(OrvennaCore::IOutput *output, Orvenna::Core::IPanner *panner, QObject *parent)
{
    // The panner is optional: without one the pan factory is skipped and the output has a null
    // pan.
    Pan *pan = panner ? m_pans->create(panner, parent) : nullptr;
    AudioSource *source = m_sources->create(output->audioSource(), parent);
    StereoMeter *meter = m_meters->createStereoMeter(output->meter(), parent);
    auto *wrapper = new Output(output, pan, source, meter, parent);
    using Core = OrvennaCore::IOutput;
    connect(output, &Core::trimChanged, wrapper, &Output::trimChanged);
    connect(output, &Core::outputPositionChanged, wrapper, &Output::outputPositionChanged);
    // The safe state's signal is declared by CoreObject, not by IOutput itself.
    connect(output, &OrvennaCore::CoreObject::safeEnabledChanged, wrapper, &Output::safeEnabledChanged);
    return wrapper;
}

} // namespace UserInterface
