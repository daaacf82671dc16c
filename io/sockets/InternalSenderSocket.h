#pragma once

#include "io/sockets/AbstractSenderSocket.h"

namespace OrvennaCore {

class IInternalSocketInfo;

// An internal source (a channel output, an insert send, an effect output); its numbers, name
// and recall answers come from its socket information object.
class InternalSenderSocket : public AbstractSenderSocket
{
    Q_OBJECT
public:
    InternalSenderSocket(IConsoleState *consoleState,
                         std::shared_ptr<Orvenna::IAudioSocketController> controller, int internalKind,
                         QString address, IInternalSocketInfo *info, std::shared_ptr<IMeter> meter, int mode,
                         int dataScope);

    int hardwareNumber() const override;
    int socketType() const override;
    QString name() const override;
    quint16 socketNumber() const override;
    int messageKind() const override;
    uchar messageSubIndex() const override;
    quint16 messageIndex() const override;
    int messageType() const override;
    bool isRecallAllowed(quint64 snapshotId) const override;
    bool decideInScope(const std::function<bool()> &check) const override;

protected:
    int internalKind() const { return m_internalKind; }
    IInternalSocketInfo *info() const { return m_info; }

private:
    const int m_internalKind;
    IInternalSocketInfo *const m_info;
};

} // namespace OrvennaCore
