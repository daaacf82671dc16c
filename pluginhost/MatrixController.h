#pragma once

#include "pluginhost/interface/IConsoleControllers.h"

#include <QObject>
#include <QVector>

namespace OrvennaCore {
class IMatrixBusSend;
class IMatrixInput;
} // namespace OrvennaCore

namespace Orvenna::Core {

// The matrix inputs' sends for plug-ins; changes run on the first matrix input's thread, or on the
// given context's thread when there is no matrix input.
class MatrixController : public QObject, public Orvenna::IMatrixController
{
    Q_OBJECT
public:
    MatrixController(QVector<OrvennaCore::IMatrixInput *> matrixInputs, QObject *fallbackContext);

    QString matrixName(ushort matrix_number) const override;
    float matrixSendGain(ushort matrix_number, ushort send_number) const override;
    bool matrixSendEnabled(ushort matrix_number, ushort send_number) const override;
    void setMatrixSendGain(ushort matrix_number, ushort send_number, float new_gain) override;
    void setMatrixSendEnabled(ushort matrix_number, ushort send_number, bool is_enabled) override;

signals:
    void setMatrixSendGainRequest(ushort matrix_number, ushort send_number, float new_gain);
    void setMatrixSendEnabledRequest(ushort matrix_number, ushort send_number, bool is_enabled);

private:
    OrvennaCore::IMatrixInput *findInput(ushort number) const;
    OrvennaCore::IMatrixBusSend *findSend(ushort matrixNumber, ushort sendNumber) const;

    const QVector<OrvennaCore::IMatrixInput *> m_inputs;
};

} // namespace Orvenna::Core
