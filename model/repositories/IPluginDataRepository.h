#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <string>

namespace Orvenna::Core {

// One opaque byte array per core plug-in, kept in the session.
class IPluginDataRepository
{
public:
    virtual ~IPluginDataRepository() = default;

    // Empty when the plug-in has stored nothing or the read failed.
    virtual std::string pluginData(quint16 pluginId) = 0;
    virtual void setPluginData(quint16 pluginId, const QByteArray &data) = 0;
};

} // namespace Orvenna::Core
