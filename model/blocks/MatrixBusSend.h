#pragma once

#include "model/blocks/IMatrixBusSend.h"

#include <atomic>

namespace OrvennaCore {

class IBus;

class MatrixBusSend : public IMatrixBusSend
{
    Q_OBJECT
public:
    // The bus is not owned; whoever makes the send forwards the bus's nameChanged to it.
    MatrixBusSend(IConsoleState *consoleState, quint16 matrixInputNumber, IBus *bus,
                  QObject *parent = nullptr);

    quint16 matrixInputNumber() const override;
    quint16 busNumber() const override;
    quint16 busChannelNumber() const override;
    QString busName() const override;
    bool enabled() const override;
    void setEnabled(bool enabled) override;
    float gain() const override;
    void setGain(float gain) override;

public slots:
    void setDefaults() override;

private:
    void storeEnabled(bool enabled, bool force);
    void storeGain(float gain, bool force);

    const quint16 m_matrixInputNumber;
    IBus *const m_bus;
    // Written by recalls from a pool thread.
    std::atomic<bool> m_enabled{false};
    std::atomic<float> m_gain;
};

} // namespace OrvennaCore
