/*
 * Declares the component for one hardware button. It owns the handle that a binding works through,
 * hands out a fresh one on each handle() call, and cuts that handle off when the button is
 * destroyed.
 */
#pragma once

#include "elements/ComponentIdentity.h"
#include "elements/ElementHandles.h"
#include "elements/IComponents.h"

namespace Orvenna::Worksurface {

class Button : public IButton
{
public:
    explicit Button(ComponentIdentity identity) : m_identity(std::move(identity)) {}
    ~Button() override { forgetHandle(m_handle); }

    bool handleMessage(const SerialMessage &message) override;
    // Empty because this component sends nothing to the device and so has no state to repeat.
    void resendState(bool) override {}
    uint8_t id() const override { return m_identity.id; }
    uint8_t sectionIndex() const override { return m_identity.sectionIndex; }
    int type() const override { return m_identity.type; }
    std::shared_ptr<ButtonHandle> handle() override;
    void releaseHandle(ButtonHandle *handle) override;

private:
    const ComponentIdentity m_identity;
    std::shared_ptr<ButtonHandle> m_handle;
    bool m_pressed = false;
};

} // namespace Orvenna::Worksurface
