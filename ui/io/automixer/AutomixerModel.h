/*
 * Exposes the core automixer to QML as bindable properties and callable actions. A write travels
 * to the core, and the core's change signal comes back through this class to refresh the binding.
 * The device and the slot to conform have no setter, so QML can read them but not assign them.
 */
#pragma once

#include "ui/io/automixer/AutomixerType.h"

#include <QObject>

#include <memory>

namespace Orvenna::Core {
class IAutomixer;
}

namespace Orvenna::UI {

// The session's automixer for QML. Writes go through the core properties as user edits.
class AutomixerModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Orvenna::UI::AutomixerType::AutomixerDevice automixerDevice READ automixerDevice NOTIFY
                   automixerDeviceChanged)
    Q_PROPERTY(bool mixerAEnabled READ mixerAEnabled WRITE setMixerAEnabled NOTIFY mixerAEnabledChanged)
    Q_PROPERTY(bool mixerBEnabled READ mixerBEnabled WRITE setMixerBEnabled NOTIFY mixerBEnabledChanged)
    Q_PROPERTY(float mixerAFloor READ mixerAFloor WRITE setMixerAFloor NOTIFY mixerAFloorChanged)
    Q_PROPERTY(float mixerBFloor READ mixerBFloor WRITE setMixerBFloor NOTIFY mixerBFloorChanged)
    Q_PROPERTY(int wrexaSlotToConform READ wrexaSlotToConform NOTIFY wrexaSlotNumberToConformChanged)

public:
    AutomixerModel(std::shared_ptr<Orvenna::Core::IAutomixer> automixer, QObject *parent);

    AutomixerType::AutomixerDevice automixerDevice() const;
    bool mixerAEnabled() const;
    void setMixerAEnabled(bool enabled);
    bool mixerBEnabled() const;
    void setMixerBEnabled(bool enabled);
    float mixerAFloor() const;
    void setMixerAFloor(float floor);
    float mixerBFloor() const;
    void setMixerBFloor(float floor);
    int wrexaSlotToConform() const;

    // The resets return nothing and touch no property of this class, which exposes no weights; a
    // result has to be read from the channels.
    Q_INVOKABLE void resetMixerAWeights();
    Q_INVOKABLE void resetMixerBWeights();
    Q_INVOKABLE void resetAllMixerWeights();
    Q_INVOKABLE void conformAutomixerCard();

signals:
    void automixerDeviceChanged();
    void mixerAEnabledChanged();
    void mixerBEnabledChanged();
    void mixerAFloorChanged();
    void mixerBFloorChanged();
    // The notify signal of wrexaSlotToConform, despite the longer name. The Q_PROPERTY line and
    // the constructor's connection both refer to it, so a rename must cover all three.
    void wrexaSlotNumberToConformChanged();

private:
    // Shared ownership keeps the core automixer alive as long as this object, which is why the
    // methods can use it without checking for its end.
    const std::shared_ptr<Orvenna::Core::IAutomixer> m_automixer;
};

} // namespace Orvenna::UI
