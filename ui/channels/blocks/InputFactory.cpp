/*
 * Builds the wrapper for a core input, including its stereo meter, and sets up the relays that
 * turn the core's change signals into the wrapper's own. Without these relays the interface would
 * keep showing old values, since the wrapper's setters emit nothing.
 */
#include "ui/channels/blocks/InputFactory.h"

#include "ui/channels/CoreChanges.h"
#include "ui/channels/blocks/Input.h"
#include "ui/channels/meters/IMeterFactory.h"
#include "ui/channels/meters/StereoMeter.h"

#include "model/blocks/IInput.h"

namespace UserInterface {

InputFactory::InputFactory(IMeterFactory *meters, QObject *parent) : QObject(parent), m_meters(meters) {}

Input *InputFactory::create(OrvennaCore::IInput *input, QObject *parent)
{
    auto *wrapper = new Input(input, m_meters->createStereoMeter(input->meter(), parent), parent);
    using Core = OrvennaCore::IInput;
    // The relays go through the object that coreChanges() returns for this wrapper, not through
    // plain connect() calls.
    auto *changes = coreChanges(wrapper);
    changes->relayAcross(input, &Core::trimChanged, wrapper, &Input::trimChanged);
    changes->relayAcross(input, &Core::gainTrackingEnabledChanged, wrapper,
                         &Input::gainTrackingEnabledChanged);
    changes->relayAcross(input, &Core::delayChanged, wrapper, &Input::delayChanged);
    changes->relayAcross(input, &Core::delayEnabledChanged, wrapper, &Input::delayEnabledChanged);
    changes->relayAcross(input, &Core::balanceChanged, wrapper, &Input::balanceChanged);
    changes->relayAcross(input, &Core::widthChanged, wrapper, &Input::widthChanged);
    changes->relayAcross(input, &Core::polarityChanged, wrapper, &Input::polarityChanged);
    // This signal is named through CoreObject, not through the IInput alias used above.
    changes->relayAcross(input, &OrvennaCore::CoreObject::safeEnabledChanged, wrapper,
                         &Input::safeEnabledChanged);
    return wrapper;
}

} // namespace UserInterface
