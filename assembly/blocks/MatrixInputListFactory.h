/*
 * Concrete list factory that pairs the single matrix input factory with the console settings. The
 * settings say how many inputs to make; the other factory does the making.
 */
#pragma once

#include "assembly/blocks/IMatrixInputListFactory.h"

#include <QObject>

#include <memory>

namespace Orvenna::Core {
class IConsoleSettings;
}

namespace OrvennaCore {

class IMatrixInputFactory;

class MatrixInputListFactory : public QObject, public IMatrixInputListFactory
{
    Q_OBJECT
public:
    // The matrix input factory is not owned.
    MatrixInputListFactory(IMatrixInputFactory *matrixInputFactory,
                           std::shared_ptr<Orvenna::Core::IConsoleSettings> settings,
                           QObject *parent = nullptr);

    QVector<IMatrixInput *> createMatrixInputs(IConsoleState *consoleState, QObject *parent) override;

private:
    // Must outlive this object, because it is used on every call and not just during construction.
    IMatrixInputFactory *const m_matrixInputFactory;
    const std::shared_ptr<Orvenna::Core::IConsoleSettings> m_settings;
};

} // namespace OrvennaCore
