#pragma once

#include "elements/ElementHandles.h"
#include "serial/ISerialMessageSender.h"

#include <QColor>

#include <cstdint>
#include <memory>

namespace Orvenna::Worksurface {

// What every component knows of itself: device id, section, element type and the section's sender.
struct ComponentIdentity
{
    uint8_t id;
    uint8_t sectionIndex;
    int type;
    std::shared_ptr<ISerialMessageSender> sender;
};

// Red in the highest byte, as the RGB LED message carries it.
inline uint32_t packedRgb(const QColor &color)
{
    return uint32_t(color.red()) << 16 | uint32_t(color.green()) << 8 | uint32_t(color.blue());
}

// Drops the component's current handle so that late calls through it reach nothing.
template <typename Handle> void forgetHandle(std::shared_ptr<Handle> &handle)
{
    if (handle) {
        handle->elementGone();
        handle.reset();
    }
}

// A new handle for the latest binding; the previous one is forgotten first, then detached.
template <typename Handle, typename Component>
std::shared_ptr<Handle> replaceHandle(std::shared_ptr<Handle> &current, Component *component)
{
    if (current) {
        auto previous = std::move(current);
        previous->detach();
    }
    current = ElementHandle::make(new Handle(component));
    return current;
}

} // namespace Orvenna::Worksurface
