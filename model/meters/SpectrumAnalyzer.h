/*
 * Implements ISpectrumAnalyzer over meters and a socket made elsewhere and passed in.
 */
#pragma once

#include "model/meters/ISpectrumAnalyzer.h"

namespace OrvennaCore {

class SpectrumAnalyzer : public ISpectrumAnalyzer
{
    Q_OBJECT
public:
    // The order of bandMeters becomes the band order of meters(); the count is not checked.
    SpectrumAnalyzer(const QVector<std::shared_ptr<IMeter>> &bandMeters,
                     std::shared_ptr<IReceiverSocket> inputSocket, QObject *parent = nullptr);
    ~SpectrumAnalyzer() override;

    QVector<std::weak_ptr<IMeter>> meters() const override;
    IReceiverSocket *inputSocket() const override;

private:
    // Both members are const, so neither can be replaced after construction.
    const QVector<std::shared_ptr<IMeter>> m_bandMeters;
    const std::shared_ptr<IReceiverSocket> m_inputSocket;
};

} // namespace OrvennaCore
