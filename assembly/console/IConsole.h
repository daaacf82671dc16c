#pragma once

#include <QVector>

#include <memory>

namespace Orvenna::Core {
class IPort;
class IPortScanner;
} // namespace Orvenna::Core

namespace OrvennaCore {

class IConsoleState;
class ISession;
class ISpectrumAnalyzer;

// The assembled live model.
class IConsole
{
public:
    using PortScanners = QVector<std::shared_ptr<Orvenna::Core::IPortScanner>>;
    using Ports = QVector<std::shared_ptr<Orvenna::Core::IPort>>;

    virtual ~IConsole() = default;

    virtual ISession *session() const = 0;
    virtual IConsoleState *consoleState() const = 0;
    // The port of each scanner, in scanner order.
    virtual Ports ports() const = 0;
    virtual const PortScanners &portScanners() const = 0;
    virtual ISpectrumAnalyzer *spectrumAnalyzer1() const = 0;
    virtual ISpectrumAnalyzer *spectrumAnalyzer2() const = 0;
};

} // namespace OrvennaCore
