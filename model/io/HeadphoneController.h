#pragma once

#include "model/io/HeadphoneControllerSignals.h"
#include "model/io/IHeadphoneController.h"

#include <vector>

namespace OrvennaCore {

// The sockets sit at the user's trim plus a fixed offset of -10 dB.
class HeadphoneController : public HeadphoneControllerSignals, public IHeadphoneController
{
    Q_OBJECT
public:
    explicit HeadphoneController(QObject *parent = nullptr);

    void addReceivers(const QList<std::shared_ptr<IReceiverSocket>> &sockets) override;
    void setTrim(float trim) override;
    float trim() const override;
    QObject *asQObject() override;

    static constexpr float TrimOffset = -10.0f;

private:
    std::vector<std::shared_ptr<IReceiverSocket>> m_sockets;
};

} // namespace OrvennaCore
