/*
 * Passes the switch and the gain reading through to a matrix send, and answers with fixed values
 * when there is none. The member name comes from a stored function, evaluated anew at each
 * request.
 */
#include "MatrixBusMember.h"

#include "IMatrixBusSend.h"

namespace OrvennaCore {

namespace {

constexpr float MatrixGainMinimum = -90.0f;

} // namespace

MatrixBusMember::MatrixBusMember(IMatrixBusSend *send, QObject *parent) : IBusMember(parent), m_send(send) {}

void MatrixBusMember::resetSend()
{
    if (m_send)
        m_send->setEnabled(false);
}

bool MatrixBusMember::enabled() const
{
    return m_send && m_send->enabled();
}

void MatrixBusMember::setEnabled(bool enabled)
{
    if (m_send)
        m_send->setEnabled(enabled);
}

float MatrixBusMember::gain() const
{
    return m_send ? m_send->gain() : MatrixGainMinimum;
}

void MatrixBusMember::setGain(float) {}

bool MatrixBusMember::sendsToGroupOrMaster() const
{
    return false;
}

ChannelBusSendPosition MatrixBusMember::position() const
{
    return PreFade;
}

void MatrixBusMember::setPosition(ChannelBusSendPosition) {}

QString MatrixBusMember::memberName() const
{
    // Copied under the lock but called after it, because a name function that came back to this
    // object would deadlock on the non-recursive mutex.
    std::function<QString()> name;
    {
        std::lock_guard<std::mutex> lock(m_nameMutex);
        name = m_name;
    }
    // Calling an empty std::function would throw, so an unset name gives a null string.
    return name ? name() : QString();
}

void MatrixBusMember::setMemberName(std::function<QString()> name)
{
    {
        std::lock_guard<std::mutex> lock(m_nameMutex);
        m_name = std::move(name);
    }
    // Outside the locked block, since memberName() takes the same mutex.
    emit memberNameChanged(memberName());
}

} // namespace OrvennaCore
