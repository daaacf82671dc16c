#pragma once

#include "model/ILogger.h"

namespace Common {

// A logger that writes nothing.
class NullLogger : public ILogger
{
public:
    bool isEnabled() const override;
    void info(const QString &message) override;
    void warning(const QString &message) override;
    void error(const QString &message) override;
};

} // namespace Common
