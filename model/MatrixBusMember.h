/*
 * Declares an adapter that shows a matrix send through the bus member interface. It holds a
 * pointer to the send and a function that supplies the name.
 */
#pragma once

#include "IBusMember.h"
#include "IUninitializedBusMember.h"

#include <functional>
#include <mutex>

namespace OrvennaCore {

class IMatrixBusSend;

// A matrix bus's view of a matrix input's send: a switch and a level fixed pre-fade.
class MatrixBusMember : public IBusMember, public IUninitializedBusMember
{
    Q_OBJECT
public:
    explicit MatrixBusMember(IMatrixBusSend *send, QObject *parent = nullptr);

    void resetSend() override;
    bool enabled() const override;
    void setEnabled(bool enabled) override;
    float gain() const override;
    void setGain(float gain) override;
    bool sendsToGroupOrMaster() const override;
    ChannelBusSendPosition position() const override;
    void setPosition(ChannelBusSendPosition position) override;
    QString memberName() const override;

    void setMemberName(std::function<QString()> name) override;

private:
    // Not owned: the send must outlive this object. Null is allowed and reads as disabled.
    IMatrixBusSend *const m_send;
    // Guards m_name only; mutable so that the const memberName() can lock it.
    mutable std::mutex m_nameMutex;
    std::function<QString()> m_name;
};

} // namespace OrvennaCore
