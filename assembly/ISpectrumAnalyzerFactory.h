/*
 * Abstract creator of spectrum analysers, one per call, under the number the caller picks.
 */
#pragma once

#include <QtGlobal>

class QObject;

namespace OrvennaCore {

class ISpectrumAnalyzer;

class ISpectrumAnalyzerFactory
{
public:
    virtual ~ISpectrumAnalyzerFactory() = default;
    virtual ISpectrumAnalyzer *createSpectrumAnalyzer(quint16 number, QObject *parent) = 0;
};

} // namespace OrvennaCore
