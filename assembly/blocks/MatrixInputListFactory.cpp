/*
 * Creates the console's matrix inputs by calling the single-input factory for numbers 0 up to the
 * count in the settings, and returns them in that order.
 */
#include "assembly/blocks/MatrixInputListFactory.h"

#include "assembly/blocks/IMatrixInputFactory.h"

#include "model/IConsoleSettings.h"

namespace OrvennaCore {

MatrixInputListFactory::MatrixInputListFactory(IMatrixInputFactory *matrixInputFactory,
                                               std::shared_ptr<Orvenna::Core::IConsoleSettings> settings,
                                               QObject *parent)
    : QObject(parent), m_matrixInputFactory(matrixInputFactory), m_settings(std::move(settings))
{}

QVector<IMatrixInput *> MatrixInputListFactory::createMatrixInputs(IConsoleState *consoleState,
                                                                   QObject *parent)
{
    QVector<IMatrixInput *> inputs;
    // A missing collaborator gives an empty list, which looks the same to the caller as a console
    // with no matrix inputs.
    if (!m_matrixInputFactory || !m_settings)
        return inputs;
    const quint16 count = m_settings->matrixInputCount();
    inputs.reserve(count);
    for (quint16 number = 0; number < count; ++number) {
        // Failed inputs are dropped rather than stored as null, so callers can dereference every
        // entry but must not treat the position as the number.
        if (IMatrixInput *input = m_matrixInputFactory->createMatrixInput(consoleState, number, parent))
            inputs.append(input);
    }
    return inputs;
}

} // namespace OrvennaCore
