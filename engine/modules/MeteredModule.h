#pragma once

#include "engine/modules/EmsModule.h"

namespace EMS {

class IMeterList;

// A module that also owns meters of the meter list.
class MeteredModule : public EmsModule
{
    Q_OBJECT
public:
    MeteredModule(IMeterList *meterList, quint16 meterIndex,
                  std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender, quint8 stereo,
                  quint16 engineChannel, QObject *parent = nullptr);

    virtual void registerMeter(quint8 subIndex, quint8 meterParameter) = 0;
    virtual void unregisterMeter(quint8 subIndex, quint8 meterParameter) = 0;

protected:
    // The console address that names one meter of this module.
    ConsoleMessage meterAddress(int kind, quint32 blockType, quint8 subIndex, quint8 meterParameter) const;
    void addMeter(const ConsoleMessage &address, EngineRoute route) const;
    void removeMeter(const ConsoleMessage &address) const;
    quint16 meterIndex() const { return m_meterIndex; }

private:
    IMeterList *const m_meterList;
    const quint16 m_meterIndex;
};

} // namespace EMS
