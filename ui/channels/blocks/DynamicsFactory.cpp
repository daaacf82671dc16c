/*
 * Builds the wrappers for keyed and multiband dynamics sections. Each method has the injected
 * factories make the parts, constructs the wrapper around them, and then connects the core
 * section's change signals directly to the wrapper's. The parts and the wrapper all receive the
 * caller's parent.
 */
#include "ui/channels/blocks/DynamicsFactory.h"

#include "ui/channels/blocks/DynamicsProcessor.h"
#include "ui/channels/blocks/IDynamicsProcessorFactory.h"
#include "ui/channels/blocks/IPassbandFactory.h"
#include "ui/channels/blocks/KeyedDynamics.h"
#include "ui/channels/blocks/MultiDynamics.h"
#include "ui/channels/meters/IMeterFactory.h"
#include "ui/channels/meters/Meter.h"
#include "ui/channels/meters/StereoMeter.h"
#include "ui/io/sockets/ISocketFactory.h"

#include "model/blocks/IKeyedDynamics.h"
#include "model/blocks/IMultiBandDynamics.h"

namespace UserInterface {

DynamicsFactory::DynamicsFactory(IDynamicsProcessorFactory *processors, IPassbandFactory *passbands,
                                 ISocketFactory *sockets, IMeterFactory *meters, QObject *parent)
    : QObject(parent), m_processors(processors), m_passbands(passbands), m_sockets(sockets), m_meters(meters)
{}

// The core section must not be null, since its processor, passband and key input are read before
// anything else.
KeyedDynamics *DynamicsFactory::createKeyedDynamics(OrvennaCore::IKeyedDynamics *dynamics, QObject *parent)
{
    DynamicsProcessor *processor = m_processors->create(dynamics->processor(), parent);
    Passband *passband = m_passbands->create(dynamics->passband(), parent);
    ReceiverSocket *sideChain = m_sockets->createReceiverSocket(dynamics->keyInput(), parent);
    auto *wrapper = new KeyedDynamics(dynamics, processor, sideChain, passband, parent);
    using Core = OrvennaCore::IKeyedDynamics;
    // Signal is joined to signal, so a core change is announced again by the wrapper without a
    // slot between. The connection ends when either object is destroyed.
    connect(dynamics, &Core::enabledChanged, wrapper, &KeyedDynamics::enabledChanged);
    connect(dynamics, &Core::modeChanged, wrapper, &KeyedDynamics::modeChanged);
    // The mode and its name have separate signals on the wrapper but one in the core, so
    // modeChanged has to raise both. Without this line, listeners for the name would miss the
    // change.
    connect(dynamics, &Core::modeChanged, wrapper, &KeyedDynamics::modeNameChanged);
    // Named through the CoreObject base because the signal is declared there.
    connect(dynamics, &OrvennaCore::CoreObject::safeEnabledChanged, wrapper,
            &KeyedDynamics::safeEnabledChanged);
    // Only the keyed section has this connection; the multiband one has no side chain here.
    connect(dynamics, &Core::sideChainEnabledChanged, wrapper, &KeyedDynamics::sideChainEnabledChanged);
    return wrapper;
}

MultiDynamics *DynamicsFactory::createMultiDynamics(OrvennaCore::IMultiBandDynamics *dynamics,
                                                    QObject *parent)
{
    // A braced list is evaluated from left to right, so the processors are both created and stored
    // in the core's order: index 0 is the first, 1 the second and 2 the third.
    const QList<DynamicsProcessor *> processors{m_processors->create(dynamics->firstProcessor(), parent),
                                                m_processors->create(dynamics->secondProcessor(), parent),
                                                m_processors->create(dynamics->thirdProcessor(), parent)};
    Passband *passband = m_passbands->create(dynamics->passband(), parent);
    // The core gives the section's input as one meter; both sides of the stereo view read it.
    StereoMeter *inputMeter = new StereoMeter(m_meters->createMeter(dynamics->meter(), parent),
                                              m_meters->createMeter(dynamics->meter(), parent), parent);
    auto *wrapper = new MultiDynamics(dynamics, processors, passband, inputMeter, parent);
    using Core = OrvennaCore::IMultiBandDynamics;
    connect(dynamics, &Core::enabledChanged, wrapper, &MultiDynamics::enabledChanged);
    connect(dynamics, &Core::modeChanged, wrapper, &MultiDynamics::modeChanged);
    // As for the keyed section, one core signal announces both the mode and its name.
    connect(dynamics, &Core::modeChanged, wrapper, &MultiDynamics::modeNameChanged);
    connect(dynamics, &OrvennaCore::CoreObject::safeEnabledChanged, wrapper,
            &MultiDynamics::safeEnabledChanged);
    return wrapper;
}

} // namespace UserInterface
