/*
 * Finds a matrix input by its number and then a send by its bus number, and reads or changes that
 * send. Reads run on the caller's thread; changes travel as signals to the thread of one context
 * object chosen at construction. The list of inputs is fixed from then on, but sends are looked up
 * afresh each time.
 */
#include "pluginhost/MatrixController.h"

#include "model/blocks/IMatrixBusSend.h"
#include "model/blocks/IMatrixInput.h"

namespace Orvenna::Core {

MatrixController::MatrixController(QVector<OrvennaCore::IMatrixInput *> matrixInputs,
                                   QObject *fallbackContext)
    : m_inputs(std::move(matrixInputs))
{
    // Uses the member because the parameter has already been moved from. One context serves every
    // input, so changes to all of them run on the first input's thread.
    QObject *context = m_inputs.isEmpty() ? fallbackContext : m_inputs.first();
    if (!context)
        return;
    connect(this, &MatrixController::setMatrixSendGainRequest, context,
            [this](ushort matrix, ushort send, float gain) {
                // The send is searched for when the request is handled, so one that has gone by
                // then is simply passed over.
                if (auto *target = findSend(matrix, send))
                    target->setGain(gain);
            });
    connect(this, &MatrixController::setMatrixSendEnabledRequest, context,
            [this](ushort matrix, ushort send, bool enabled) {
                if (auto *target = findSend(matrix, send))
                    target->setEnabled(enabled);
            });
}

OrvennaCore::IMatrixInput *MatrixController::findInput(ushort number) const
{
    for (auto *input : m_inputs) {
        // Matches the input's own number, not its place in the list, and skips null entries.
        if (input && input->matrixInputNumber() == number)
            return input;
    }
    return nullptr;
}

OrvennaCore::IMatrixBusSend *MatrixController::findSend(ushort matrixNumber, ushort sendNumber) const
{
    auto *input = findInput(matrixNumber);
    if (!input)
        return nullptr;
    for (auto *send : input->matrixSends()) {
        if (send && send->busNumber() == sendNumber)
            return send;
    }
    return nullptr;
}

QString MatrixController::matrixName(ushort matrix_number) const
{
    auto *input = findInput(matrix_number);
    return input ? input->name() : QString();
}

float MatrixController::matrixSendGain(ushort matrix_number, ushort send_number) const
{
    auto *send = findSend(matrix_number, send_number);
    // An unknown matrix or send also reads as 0, the same as a send whose gain is 0.
    return send ? send->gain() : 0.0f;
}

bool MatrixController::matrixSendEnabled(ushort matrix_number, ushort send_number) const
{
    auto *send = findSend(matrix_number, send_number);
    return send && send->enabled();
}

void MatrixController::setMatrixSendGain(ushort matrix_number, ushort send_number, float new_gain)
{
    // Queued if the caller is on another thread than the context, so the new gain may not be
    // readable at once.
    emit setMatrixSendGainRequest(matrix_number, send_number, new_gain);
}

void MatrixController::setMatrixSendEnabled(ushort matrix_number, ushort send_number, bool is_enabled)
{
    emit setMatrixSendEnabledRequest(matrix_number, send_number, is_enabled);
}

} // namespace Orvenna::Core
