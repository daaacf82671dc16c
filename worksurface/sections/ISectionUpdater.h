#pragma once

#include "sections/BootloaderPacket.h"

namespace Orvenna::Worksurface {

class ISectionUpdaterListener
{
public:
    virtual ~ISectionUpdaterListener() = default;
    virtual void updaterStateChanged() = 0;
    virtual void updateProgress(int percent) = 0;
    virtual void sendBootloaderPacket(const BootloaderPacket &packet) = 0;
    virtual void updateFinished(int result) = 0;
};

// Checks whether a section sits in its boot loader and, if so, flashes its firmware.
class ISectionUpdater
{
public:
    virtual ~ISectionUpdater() = default;
    virtual bool isActive() const = 0;
    virtual bool isUpdating() const = 0;
    virtual void start(ISectionUpdaterListener *listener) = 0;
    virtual void dataReceived(const QByteArray &bytes) = 0;
};

} // namespace Orvenna::Worksurface
