/*
 * Forwards each query to the console it wraps, except the one for port scanners, which is answered
 * from a set held here, so code that takes an IConsole can run against chosen scanners.
 */
#pragma once

#include "assembly/IConsole.h"

#include <utility>

namespace TestSupport {

// A console seen through port scanners of the test's choosing; everything else is the wrapped console's.
class ScannedConsole : public OrvennaCore::IConsole
{
public:
    ScannedConsole(OrvennaCore::IConsole *console, PortScanners scanners)
        : m_console(console), m_scanners(std::move(scanners))
    {}
    OrvennaCore::ISession *session() const override { return m_console->session(); }
    OrvennaCore::IConsoleState *consoleState() const override { return m_console->consoleState(); }
    Ports ports() const override { return m_console->ports(); }
    const PortScanners &portScanners() const override { return m_scanners; }
    OrvennaCore::ISpectrumAnalyzer *spectrumAnalyzer1() const override
    {
        return m_console->spectrumAnalyzer1();
    }
    OrvennaCore::ISpectrumAnalyzer *spectrumAnalyzer2() const override
    {
        return m_console->spectrumAnalyzer2();
    }

private:
    // Not deleted here and dereferenced without a check in each forwarded call, so it must be
    // non-null and outlive this object.
    OrvennaCore::IConsole *m_console;
    PortScanners m_scanners;
};

} // namespace TestSupport
