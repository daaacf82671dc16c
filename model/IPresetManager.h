#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace Orvenna::Core {

class ICopyableChannel;
class IFileProgressNotifier;
class IPreset;

// The live preset list of the open session, its preset table and the preset file.
// GUI thread only.
class IPresetManager
{
public:
    virtual ~IPresetManager() = default;
    // Rebuilds the list from the stored rows.
    virtual void reload() = 0;
    virtual bool savePresets(IFileProgressNotifier *notifier, const QString &fileUrl,
                             const QList<IPreset *> &presets) = 0;
    virtual bool loadPresets(IFileProgressNotifier *notifier, const QString &fileUrl) = 0;
    virtual void create(const QString &name, const QString &group, const QString &notes,
                        quint32 creationScope, const ICopyableChannel *channel) = 0;
    virtual void remove(IPreset *preset) = 0;
    virtual void renamePreset(IPreset *preset, const QString &name) = 0;
    virtual void update(IPreset *preset, quint32 creationScope, const ICopyableChannel *channel) = 0;
    virtual void renamePresetGroup(const QString &oldName, const QString &newName) = 0;
};

} // namespace Orvenna::Core
