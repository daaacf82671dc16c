/*
 * Builds the components for a section's hardware elements. Each method asks ElementIds for the
 * device id of a type, with an index where one applies, and returns an empty pointer if there is
 * none. Otherwise the id, section, type and sender travel into the new component as its
 * ComponentIdentity. Pots and faders are also set going on the task pool here, while LEDs and
 * rotaries are handed the pool itself.
 */
#include "elements/ComponentFactory.h"

#include "elements/Button.h"
#include "elements/ElementIds.h"
#include "elements/Fader.h"
#include "elements/Led.h"
#include "elements/Pot.h"
#include "elements/RgbLed.h"
#include "elements/Rotary.h"

namespace Orvenna::Worksurface {

std::shared_ptr<IMeter> ComponentFactory::createMeter(const Sender &sender, uint8_t section, int type) const
{
    const uint8_t id = ElementIds::meter(type);
    if (id == ElementIds::none)
        return {};
    return std::make_shared<Meter>(ComponentIdentity{id, section, type, sender});
}

std::shared_ptr<IPot> ComponentFactory::createPot(const Sender &sender, uint8_t section, int type) const
{
    const uint8_t id = ElementIds::pot(type);
    if (id == ElementIds::none)
        return {};
    auto pot = std::make_shared<Pot>(ComponentIdentity{id, section, type, sender});
    // Started after construction, when a shared_ptr already owns the pot.
    pot->startValueRequests(*m_taskPool);
    return pot;
}

std::shared_ptr<IRgbLed> ComponentFactory::createRgbLed(const Sender &sender, uint8_t section, int type,
                                                        int index) const
{
    const uint8_t id = ElementIds::rgbLed(type, index);
    if (id == ElementIds::none)
        return {};
    return std::make_shared<RgbLed>(ComponentIdentity{id, section, type, sender});
}

std::shared_ptr<ILed> ComponentFactory::createLed(const Sender &sender, uint8_t section, int type,
                                                  int index) const
{
    const uint8_t id = ElementIds::led(type, index);
    if (id == ElementIds::none)
        return {};
    return std::make_shared<Led>(ComponentIdentity{id, section, type, sender}, m_taskPool);
}

std::shared_ptr<IRotary> ComponentFactory::createRotary(const Sender &sender, uint8_t section, int type,
                                                        int index) const
{
    const uint8_t id = ElementIds::rotary(type, index);
    const uint8_t rgbLedId = ElementIds::rotaryRgbLed(type, index);
    // A rotary needs its own id and that of its RGB LED; if either is missing, no rotary is made.
    // The push id is not part of this test and is handed on as it is, even when it is
    // ElementIds::none.
    if (id == ElementIds::none || rgbLedId == ElementIds::none)
        return {};
    return std::make_shared<Rotary>(ComponentIdentity{id, section, type, sender}, rgbLedId,
                                    ElementIds::rotaryPush(type, index), m_taskPool);
}

std::shared_ptr<IButton> ComponentFactory::createButton(const Sender &sender, uint8_t section, int type,
                                                        int index) const
{
    const uint8_t id = ElementIds::button(type, index);
    if (id == ElementIds::none)
        return {};
    // A button gets no task pool, since its state changes only in handleMessage.
    return std::make_shared<Button>(ComponentIdentity{id, section, type, sender});
}

std::shared_ptr<IFader> ComponentFactory::createFader(const Sender &sender, uint8_t section, int type,
                                                      int index) const
{
    const uint8_t id = ElementIds::fader(type, index);
    if (id == ElementIds::none)
        return {};
    auto fader = std::make_shared<Fader>(ComponentIdentity{id, section, type, sender});
    // The pool is given a weak pointer, so the repeated task does not by itself keep the fader
    // alive once its owners let go.
    m_taskPool->runRepeatedly(Fader::stepMs, std::weak_ptr<ITask>(fader));
    return fader;
}

} // namespace Orvenna::Worksurface
