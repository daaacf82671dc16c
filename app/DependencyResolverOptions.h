#pragma once

#include "app/IDependencyResolverOptions.h"

#include <QStringList>

namespace UserInterface {

// Parses the long flags "--enable-engine-logging", "--enable-osc-logging", "--use-old-local-io" and
// "--warm-boot". Unknown arguments are ignored; nothing is printed and the program never exits here.
class DependencyResolverOptions : public IDependencyResolverOptions
{
public:
    // The list starts with the program path, as QCoreApplication::arguments() does.
    explicit DependencyResolverOptions(const QStringList &arguments);

    bool engineLoggingEnabled() const override { return m_engineLoggingEnabled; }
    bool oscLoggingEnabled() const override { return m_oscLoggingEnabled; }
    bool useOldLocalIo() const override { return m_useOldLocalIo; }
    bool warmBoot() const override { return m_warmBoot; }

private:
    bool m_engineLoggingEnabled = false;
    bool m_oscLoggingEnabled = false;
    bool m_useOldLocalIo = false;
    bool m_warmBoot = false;
};

} // namespace UserInterface
