#pragma once

#include "ISettings.h"

#include <QString>

#include <memory>

namespace Orvenna::Worksurface {

// The plug-in's log output; debug lines follow the settings' debug switch.
class Logger
{
public:
    explicit Logger(std::shared_ptr<ISettings> settings) : m_settings(std::move(settings)) {}

    void debug(const QString &text) const;
    void info(const QString &text) const;
    void warning(const QString &text) const;
    void critical(const QString &text) const;

private:
    std::shared_ptr<ISettings> m_settings;
};

} // namespace Orvenna::Worksurface
