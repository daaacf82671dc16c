#pragma once

#include "model/channels/IBusMember.h"
#include "model/channels/IUninitializedBusMember.h"

#include <functional>
#include <mutex>

namespace OrvennaCore {

// A bus's view of a send of type Send: the switch is the send's, the name is the channel's it is given.
template <class Send> class BusMemberBase : public IBusMember, public IUninitializedBusMember
{
public:
    bool enabled() const override { return m_send && m_send->enabled(); }

    void setEnabled(bool enabled) override
    {
        if (m_send)
            m_send->setEnabled(enabled);
    }

    QString memberName() const override
    {
        std::function<QString()> name;
        {
            std::lock_guard<std::mutex> lock(m_nameMutex);
            name = m_name;
        }
        return name ? name() : QString();
    }

    void setMemberName(std::function<QString()> name) override
    {
        {
            std::lock_guard<std::mutex> lock(m_nameMutex);
            m_name = std::move(name);
        }
        emit memberNameChanged(memberName());
    }

protected:
    BusMemberBase(Send *send, QObject *parent) : IBusMember(parent), m_send(send) {}

    Send *const m_send;

private:
    mutable std::mutex m_nameMutex;
    std::function<QString()> m_name;
};

} // namespace OrvennaCore
