/*
 * Forwards preset operations to the core preset manager, turning the UI's preset and channel
 * wrappers into their core objects on the way. Two helpers do that conversion and yield null for a
 * missing wrapper. Operations on a single preset, and creation from a channel, reach the core only
 * when their conversions succeed; a skipped call is silent.
 */
#include "ui/channels/presets/PresetManager.h"

#include "ui/channels/channels/Channel.h"
#include "ui/channels/session/FileOperationMonitor.h"

#include "model/IPresetManager.h"
#include "model/channels/IChannel.h"

namespace Orvenna::UI {

namespace {

const Orvenna::Core::ICopyableChannel *copyableOf(const UserInterface::Channel *channel)
{
    return channel ? channel->coreChannel() : nullptr;
}

Orvenna::Core::IPreset *coreOf(const Preset *preset)
{
    return preset ? preset->corePreset() : nullptr;
}

} // namespace

// Every operation dereferences the core manager without a check, so it must not be null; the
// shared pointer keeps it alive as long as this object.
PresetManager::PresetManager(std::shared_ptr<Orvenna::Core::IPresetManager> corePresets, QObject *parent)
    : QObject(parent), m_corePresets(std::move(corePresets))
{}

void PresetManager::savePresets(FileOperationMonitor *monitor, const QVariantList &presets,
                                const QString &to_file)
{
    QList<Orvenna::Core::IPreset *> corePresets;
    // An entry that holds no object, an object of another class or a detached preset yields null
    // and drops out. The rest keep their order, duplicates included; with nothing left, the core
    // is still called with an empty list.
    for (const QVariant &entry : presets) {
        if (Orvenna::Core::IPreset *core = coreOf(qobject_cast<Preset *>(entry.value<QObject *>())))
            corePresets.append(core);
    }
    m_corePresets->savePresets(monitor, to_file, corePresets);
}

void PresetManager::loadPresets(FileOperationMonitor *monitor, const QString &from_file)
{
    m_corePresets->loadPresets(monitor, from_file);
}

void PresetManager::create(const QString &name, const QString &group_name, const QString &notes,
                           UserInterface::Channel *from_channel, Preset::PresetCreationScope creation_scope)
{
    if (const Orvenna::Core::ICopyableChannel *channel = copyableOf(from_channel))
        m_corePresets->create(name, group_name, notes, quint32(creation_scope), channel);
}

void PresetManager::remove(Preset *preset)
{
    if (Orvenna::Core::IPreset *core = coreOf(preset))
        m_corePresets->remove(core);
}

void PresetManager::update(Preset *preset, UserInterface::Channel *from_channel,
                           Preset::PresetCreationScope creation_scope)
{
    Orvenna::Core::IPreset *core = coreOf(preset);
    const Orvenna::Core::ICopyableChannel *channel = copyableOf(from_channel);
    // Both sides are resolved first, since a missing one must leave the stored preset untouched.
    if (core && channel)
        m_corePresets->update(core, quint32(creation_scope), channel);
}

void PresetManager::renamePreset(Preset *preset, const QString &new_name)
{
    if (Orvenna::Core::IPreset *core = coreOf(preset))
        m_corePresets->renamePreset(core, new_name);
}

void PresetManager::renamePresetGroup(const QString &old_name, const QString &new_name)
{
    m_corePresets->renamePresetGroup(old_name, new_name);
}

} // namespace Orvenna::UI
