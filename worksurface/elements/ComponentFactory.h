/*
 * Declares the factory that joins a section's sender and the shared task pool into ready
 * components. Callers receive interface pointers and must test them before use.
 */
#pragma once

#include "ITaskPool.h"
#include "elements/IComponents.h"
#include "serial/ISerialMessageSender.h"

#include <memory>

namespace Orvenna::Worksurface {

// Makes the components of a section; empty where the element table has no such element.
class ComponentFactory
{
public:
    // The pool must not be null, because createPot and createFader dereference it without a check.
    explicit ComponentFactory(std::shared_ptr<ITaskPool> taskPool) : m_taskPool(std::move(taskPool)) {}

    using Sender = std::shared_ptr<ISerialMessageSender>;

    // Meters and pots take no index: the type alone picks their device id.
    std::shared_ptr<IMeter> createMeter(const Sender &sender, uint8_t section, int type) const;
    std::shared_ptr<IPot> createPot(const Sender &sender, uint8_t section, int type) const;
    std::shared_ptr<IRgbLed> createRgbLed(const Sender &sender, uint8_t section, int type, int index) const;
    std::shared_ptr<ILed> createLed(const Sender &sender, uint8_t section, int type, int index) const;
    std::shared_ptr<IRotary> createRotary(const Sender &sender, uint8_t section, int type, int index) const;
    std::shared_ptr<IButton> createButton(const Sender &sender, uint8_t section, int type, int index) const;
    std::shared_ptr<IFader> createFader(const Sender &sender, uint8_t section, int type, int index) const;

private:
    // Held as a shared pointer, so the pool lives at least as long as the factory.
    std::shared_ptr<ITaskPool> m_taskPool;
};

} // namespace Orvenna::Worksurface
