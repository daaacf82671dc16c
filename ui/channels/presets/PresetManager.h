#pragma once

#include "ui/channels/presets/Preset.h"

#include <QObject>
#include <QString>
#include <QVariantList>

#include <memory>

namespace Orvenna::Core {
class IPresetManager;
}

namespace UserInterface {
class Channel;
}

namespace Orvenna::UI {

class FileOperationMonitor;

// The preset operations QML calls ("presetManager"); detached or null presets and null
// channels are ignored.
class PresetManager : public QObject
{
    Q_OBJECT

public:
    explicit PresetManager(std::shared_ptr<Orvenna::Core::IPresetManager> corePresets,
                           QObject *parent = nullptr);

    // Entries that are not presets are skipped.
    Q_INVOKABLE void savePresets(Orvenna::UI::FileOperationMonitor *monitor, const QVariantList &presets,
                                 const QString &to_file);
    Q_INVOKABLE void loadPresets(Orvenna::UI::FileOperationMonitor *monitor, const QString &from_file);
    Q_INVOKABLE void create(const QString &name, const QString &group_name, const QString &notes,
                            UserInterface::Channel *from_channel,
                            Orvenna::UI::Preset::PresetCreationScope creation_scope);
    Q_INVOKABLE void remove(Orvenna::UI::Preset *preset);
    Q_INVOKABLE void update(Orvenna::UI::Preset *preset, UserInterface::Channel *from_channel,
                            Orvenna::UI::Preset::PresetCreationScope creation_scope);
    Q_INVOKABLE void renamePreset(Orvenna::UI::Preset *preset, const QString &new_name);
    Q_INVOKABLE void renamePresetGroup(const QString &old_name, const QString &new_name);

signals:
    // Declared for the views; the limit itself is reported through the notification list.
    void maxPresetCountReached();

private:
    std::shared_ptr<Orvenna::Core::IPresetManager> m_corePresets;
};

} // namespace Orvenna::UI
