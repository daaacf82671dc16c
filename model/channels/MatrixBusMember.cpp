/*
 * Adapts a matrix send to the bus member interface. Of its settings only the switch can be changed
 * here; gain is read-only and the position is a constant.
 */
#include "model/channels/MatrixBusMember.h"

namespace OrvennaCore {

namespace {

constexpr float MatrixGainMinimum = -90.0f;

} // namespace

MatrixBusMember::MatrixBusMember(IMatrixBusSend *send, QObject *parent) : BusMemberBase(send, parent) {}

void MatrixBusMember::resetSend()
{
    // The send may be absent; then nothing happens and gain() answers -90.
    if (m_send)
        m_send->setEnabled(false);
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

} // namespace OrvennaCore
