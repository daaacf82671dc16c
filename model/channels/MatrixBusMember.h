#pragma once

#include "model/blocks/IMatrixBusSend.h"
#include "model/channels/BusMemberBase.h"

namespace OrvennaCore {

// A matrix bus's view of a matrix input's send: a switch and a level fixed pre-fade.
class MatrixBusMember : public BusMemberBase<IMatrixBusSend>
{
    Q_OBJECT
public:
    explicit MatrixBusMember(IMatrixBusSend *send, QObject *parent = nullptr);

    void resetSend() override;
    float gain() const override;
    void setGain(float gain) override;
    bool sendsToGroupOrMaster() const override;
    ChannelBusSendPosition position() const override;
    void setPosition(ChannelBusSendPosition position) override;
};

} // namespace OrvennaCore
