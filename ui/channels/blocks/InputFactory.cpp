#include "ui/channels/blocks/InputFactory.h"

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
    connect(input, &Core::trimChanged, wrapper, &Input::trimChanged);
    connect(input, &Core::gainTrackingEnabledChanged, wrapper, &Input::gainTrackingEnabledChanged);
    connect(input, &Core::delayChanged, wrapper, &Input::delayChanged);
    connect(input, &Core::delayEnabledChanged, wrapper, &Input::delayEnabledChanged);
    connect(input, &Core::balanceChanged, wrapper, &Input::balanceChanged);
    connect(input, &Core::widthChanged, wrapper, &Input::widthChanged);
    connect(input, &Core::polarityChanged, wrapper, &Input::polarityChanged);
    connect(input, &OrvennaCore::CoreObject::safeEnabledChanged, wrapper, &Input::safeEnabledChanged);
    return wrapper;
}

} // namespace UserInterface
