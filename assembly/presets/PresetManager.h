#pragma once

#include "model/IPresetManager.h"
#include "model/repositories/IPresetRepository.h"

#include <QJsonObject>

#include <memory>
#include <optional>
#include <vector>

namespace Orvenna::Core {

class IConsoleSettings;
class IControlGroupChannelMemberResolver;
class IPresetListChangeListener;
class ISocketRegistry;
class Preset;

// Keeps the session's presets, their stored rows and the user interface's
// preset list in step, and writes and reads preset files. GUI thread only.
class PresetManager : public IPresetManager
{
public:
    // Limits on what an imported file may hold; larger files and longer texts are refused.
    static constexpr qint64 MaxFileSize = 32 * 1024 * 1024;
    static constexpr int MaxTextLength = 1000;

    enum AddResult : int
    {
        Added = 0,
        RefusedAtLimit = 1,
        NotStored = 2,
    };

    // None is owned but the shared ones; the list stays empty until reload. The member resolver
    // (the session) outlives the manager and its presets.
    PresetManager(IPresetListChangeListener *listener, std::shared_ptr<IPresetRepository> repository,
                  std::shared_ptr<IConsoleSettings> settings,
                  const IControlGroupChannelMemberResolver *memberResolver,
                  std::shared_ptr<ISocketRegistry> socketRegistry);
    ~PresetManager() override;
    PresetManager(const PresetManager &) = delete;
    PresetManager &operator=(const PresetManager &) = delete;

    void reload() override;
    bool savePresets(IFileProgressNotifier *notifier, const QString &fileUrl,
                     const QList<IPreset *> &presets) override;
    bool loadPresets(IFileProgressNotifier *notifier, const QString &fileUrl) override;
    void create(const QString &name, const QString &group, const QString &notes, quint32 creationScope,
                const ICopyableChannel *channel) override;
    void remove(IPreset *preset) override;
    void renamePreset(IPreset *preset, const QString &name) override;
    void update(IPreset *preset, quint32 creationScope, const ICopyableChannel *channel) override;
    void renamePresetGroup(const QString &oldName, const QString &newName) override;

    // The list in its order.
    QList<IPreset *> presets() const;
    int presetCount() const { return static_cast<int>(m_presets.size()); }

    // The stored row id of a preset of this manager's kind, -1 for any other.
    static qint64 rowIdOf(const IPreset *preset);

private:
    struct ChannelData
    {
        quint16 subType = 0;
        QJsonObject data;
    };

    AddResult addPreset(quint32 type, quint16 subType, quint32 creationScope, const QString &name,
                        const QString &group, const QString &notes, const QJsonObject &data);
    void appendPreset(qint64 rowId, const PresetHeader &details);
    void changePresetDetails(Preset *preset, const QString &name, const QString &group,
                             quint32 creationScope);
    // Empty data for a channel kind without a serializer.
    ChannelData serialise(const ICopyableChannel *channel) const;
    Preset *find(const IPreset *preset) const;
    void takeOut(Preset *preset);
    quint16 maxPresetCount() const;
    bool atLimit(std::size_t count) const;

    const IControlGroupChannelMemberResolver *m_memberResolver;
    IPresetListChangeListener *m_listener;
    std::shared_ptr<ISocketRegistry> m_socketRegistry;
    std::shared_ptr<IPresetRepository> m_repository;
    std::shared_ptr<IConsoleSettings> m_settings;
    std::vector<std::unique_ptr<Preset>> m_presets;
};

} // namespace Orvenna::Core
