/*
 * Turns button messages from the device into signals on the current handle. The last state is
 * remembered, so only a change emits pressed or released and a repeated message is swallowed,
 * though still reported as handled.
 */
#include "elements/Button.h"

namespace Orvenna::Worksurface {

bool Button::handleMessage(const SerialMessage &message)
{
    if (message.type() != SerialMessage::Button || message.deviceId() != m_identity.id)
        return false;
    const bool pressed = message.boolAt(0, m_pressed);
    if (pressed != m_pressed) {
        m_pressed = pressed;
        if (m_handle && pressed)
            emit m_handle->buttonPressed();
        else if (m_handle)
            emit m_handle->buttonReleased();
    }
    return true;
}

std::shared_ptr<ButtonHandle> Button::handle()
{
    return replaceHandle(m_handle, this);
}

void Button::releaseHandle(ButtonHandle *handle)
{
    // When replaceHandle detaches the previous handle, m_handle has already been moved from, so a
    // late release can't drop the newer one.
    if (handle == m_handle.get())
        m_handle.reset();
}

} // namespace Orvenna::Worksurface
