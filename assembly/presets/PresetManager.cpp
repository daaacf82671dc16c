/*
 * Holds the presets in memory and carries each change to the repository and to the list listener.
 * New presets, whether made from a channel, replaced or read from a file, go through addPreset,
 * which stores a row and then lets appendPreset build the object around the row id; reload builds
 * the list from rows that already exist. Calls that change, remove or save a given preset look it
 * up with find first, so a foreign pointer is ignored. Files pass through PresetFileCodec as an
 * array with one JSON object per preset.
 */
#include "assembly/presets/PresetManager.h"

#include "assembly/console/NotificationCenter.h"
#include "assembly/presets/Preset.h"
#include "assembly/presets/PresetFileCodec.h"
#include "assembly/session/FileProgressReporter.h"

#include "model/CoreLog.h"
#include "model/IConsoleSettings.h"
#include "model/IFileProgressNotifier.h"
#include "model/IPresetListChangeListener.h"
#include "model/copy/ICopyableBusChannel.h"
#include "model/copy/ICopyableChannel.h"
#include "model/copy/ICopyableControlGroupChannel.h"
#include "model/copy/ICopyableInputChannel.h"
#include "pluginhost/serializers/BusChannelSerializer.h"
#include "pluginhost/serializers/ControlGroupSerializer.h"
#include "pluginhost/serializers/InputChannelSerializer.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Orvenna::Core {

namespace {

// savePresets writes these keys and readEntry looks for them, so renaming one would make the
// entries of files saved earlier fail the check.
const QString TypeKey = QStringLiteral("type");
const QString SubTypeKey = QStringLiteral("subType");
const QString CreationScopeKey = QStringLiteral("creationScope");
const QString NameKey = QStringLiteral("name");
const QString GroupKey = QStringLiteral("group");
const QString NotesKey = QStringLiteral("notes");
const QString DataKey = QStringLiteral("data");

constexpr quint16 FallbackMaxPresetCount = 250;

// A number truncated to an integer; anything else, or out of range, reads as 0.
qint64 integerOf(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // qint64 ends near 9.22e18 and converting a double beyond that is undefined in C++, so the
    // bounds sit slightly inside it. NaN and infinities give 0 as well.
    if (!std::isfinite(number) || number <= -9.2e18 || number >= 9.2e18)
        return 0;
    return static_cast<qint64>(std::trunc(number));
}

// A missing key yields an undefined value, which is not a string, so this also makes the key
// required. Length counts UTF-16 units: 1000 pass, 1001 do not, and empty text passes.
bool isShortText(const QJsonValue &value)
{
    return value.isString() && value.toString().size() <= PresetManager::MaxTextLength;
}

struct FileEntry
{
    PresetHeader details;
    QJsonObject data;
};

// Takes an entry whole or not at all. The three numeric keys need only be present, since integerOf
// turns a wrong kind of value into 0; the texts and the data must have the right type.
std::optional<FileEntry> readEntry(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    if (!object.contains(TypeKey) || !object.contains(SubTypeKey) || !object.contains(CreationScopeKey))
        return std::nullopt;
    if (!isShortText(object.value(NameKey)) || !isShortText(object.value(GroupKey)) ||
        !isShortText(object.value(NotesKey)) || !object.value(DataKey).isObject())
        return std::nullopt;
    FileEntry entry;
    entry.details.type = static_cast<quint32>(integerOf(object.value(TypeKey)));
    entry.details.subType = static_cast<quint16>(integerOf(object.value(SubTypeKey)));
    entry.details.creationScope = static_cast<quint32>(integerOf(object.value(CreationScopeKey)));
    entry.details.name = object.value(NameKey).toString();
    entry.details.presetGroup = object.value(GroupKey).toString();
    entry.details.notes = object.value(NotesKey).toString();
    entry.data = object.value(DataKey).toObject();
    return entry;
}

} // namespace

PresetManager::PresetManager(IPresetListChangeListener *listener,
                             std::shared_ptr<IPresetRepository> repository,
                             std::shared_ptr<IConsoleSettings> settings,
                             const IControlGroupChannelMemberResolver *memberResolver,
                             std::shared_ptr<ISocketRegistry> socketRegistry)
    : m_memberResolver(memberResolver), m_listener(listener), m_socketRegistry(std::move(socketRegistry)),
      m_repository(std::move(repository)), m_settings(std::move(settings))
{}

// Defined here because the header only forward-declares Preset, and destroying the list of
// unique_ptr needs the full type.
PresetManager::~PresetManager() = default;

// Unlike find, this inspects the object itself through dynamic_cast, so the pointer must be null
// or point to a living preset. Null gives -1.
qint64 PresetManager::rowIdOf(const IPreset *preset)
{
    const auto *own = dynamic_cast<const Preset *>(preset);
    return own ? own->rowId() : -1;
}

// The manager keeps ownership. A pointer from this list stays valid through a rename, but remove,
// update and reload destroy the presets they take out.
QList<IPreset *> PresetManager::presets() const
{
    QList<IPreset *> list;
    list.reserve(presetCount());
    for (const auto &preset : m_presets)
        list.append(preset.get());
    return list;
}

quint16 PresetManager::maxPresetCount() const
{
    return m_settings ? m_settings->maxPresetCount() : FallbackMaxPresetCount;
}

bool PresetManager::atLimit(std::size_t count) const
{
    return count >= maxPresetCount();
}

Preset *PresetManager::find(const IPreset *preset) const
{
    // By identity only: a pointer that is not in the list is never dereferenced.
    const auto it =
        std::find_if(m_presets.begin(), m_presets.end(),
                     [preset](const std::unique_ptr<Preset> &own) { return own.get() == preset; });
    return it == m_presets.end() ? nullptr : it->get();
}

// Rebuilds the list in the order the repository gives the rows. The limit is not applied here, so
// rows beyond it still appear.
void PresetManager::reload()
{
    // The listener is told while the old presets still exist, so pointers it holds stay valid
    // until it has dealt with the call.
    if (m_listener)
        m_listener->presetsCleared();
    m_presets.clear();
    if (!m_repository)
        return;
    for (const auto &[rowId, details] : m_repository->presets())
        appendPreset(rowId, details);
}

PresetManager::AddResult PresetManager::addPreset(quint32 type, quint16 subType, quint32 creationScope,
                                                  const QString &name, const QString &group,
                                                  const QString &notes, const QJsonObject &data)
{
    if (atLimit(m_presets.size()))
        return RefusedAtLimit;
    if (!m_repository)
        return NotStored;
    const PresetHeader details{type, subType, creationScope, name, group, notes};
    const qint64 rowId =
        m_repository->insertPreset(details, QJsonDocument(data).toJson(QJsonDocument::Compact));
    // No row was queued (no session open): a preset without a row would never be found again.
    if (rowId == 0)
        return NotStored;
    appendPreset(rowId, details);
    return Added;
}

void PresetManager::appendPreset(qint64 rowId, const PresetHeader &details)
{
    m_presets.push_back(std::make_unique<Preset>(
        rowId, presetCount(), details.type, details.subType, details.creationScope, details.name,
        details.presetGroup, details.notes, m_repository, m_memberResolver, m_socketRegistry));
    if (m_listener)
        m_listener->presetAdded(m_presets.back().get());
}

// Picks the serializer by channel type and then confirms the interface by a cast. A mismatch or a
// null channel leaves the data empty, which create and update treat as unsupported.
PresetManager::ChannelData PresetManager::serialise(const ICopyableChannel *channel) const
{
    ChannelData result;
    if (!channel)
        return result;
    const OrvennaCore::ChannelType type = channel->channelType();
    const quint16 typeByte = static_cast<quint16>(type) & 0xFF;
    // Master and matrix channels are bus channels too, but have no preset of their own.
    if (type == OrvennaCore::InputChannelType) {
        if (const auto *input = dynamic_cast<const ICopyableInputChannel *>(channel)) {
            result.data = InputChannelSerializer::toJson(*input);
            result.subType = typeByte;
        }
    } else if (type == OrvennaCore::BusChannelType) {
        if (const auto *bus = dynamic_cast<const ICopyableBusChannel *>(channel)) {
            result.data = BusChannelSerializer::toJson(*bus);
            // The mode goes into the high byte and the channel type into the low one: mode 2 with
            // type byte 1 gives 0x0201, or 513.
            result.subType =
                static_cast<quint16>(((static_cast<int>(bus->busMode()) & 0xFF) << 8) | typeByte);
        }
    } else if (type == OrvennaCore::ControlGroupChannelType) {
        if (const auto *group = dynamic_cast<const ICopyableControlGroupChannel *>(channel)) {
            result.data = ControlGroupSerializer::toJson(*group);
            result.subType = typeByte;
        }
    }
    return result;
}

void PresetManager::create(const QString &name, const QString &group, const QString &notes,
                           quint32 creationScope, const ICopyableChannel *channel)
{
    const ChannelData channelData = serialise(channel);
    if (channelData.data.isEmpty()) {
        qCWarning(coreLog) << "Unable to create preset. The channel type is not supported.";
        return;
    }
    if (addPreset(ChannelPresetType, channelData.subType, creationScope, name, group, notes,
                  channelData.data) == RefusedAtLimit)
        emit NotificationCenter::instance()->notifyMaxPresetCountReached(maxPresetCount());
}

void PresetManager::takeOut(Preset *preset)
{
    const auto it =
        std::find_if(m_presets.begin(), m_presets.end(),
                     [preset](const std::unique_ptr<Preset> &own) { return own.get() == preset; });
    // Ownership moves to a local first, so the preset outlives its removal from the list: the row
    // id and the listener call below still need it. It is destroyed when this returns.
    std::unique_ptr<Preset> owned = std::move(*it);
    m_presets.erase(it);
    if (m_repository)
        m_repository->removePreset(owned->rowId());
    if (m_listener)
        m_listener->presetRemoved(owned.get());
}

void PresetManager::remove(IPreset *preset)
{
    if (Preset *own = find(preset))
        takeOut(own);
}

// Replaces a preset by a new one with the same name, group and notes but data from the given
// channel. The replacement is a new object at the end of the list, so the caller's old pointer
// must not be used afterwards.
void PresetManager::update(IPreset *preset, quint32 creationScope, const ICopyableChannel *channel)
{
    Preset *own = find(preset);
    if (!own)
        return;
    // The old preset goes only once its replacement is certain to be stored.
    const ChannelData channelData = serialise(channel);
    if (channelData.data.isEmpty()) {
        qCWarning(coreLog) << "Unable to create preset. The channel type is not supported.";
        return;
    }
    // The old preset frees its place, so it is not counted: at a limit of 250 a full list of 250
    // tests 249 and goes on. find succeeded, so the size is at least 1 and the subtraction cannot
    // wrap.
    if (atLimit(m_presets.size() - 1)) {
        emit NotificationCenter::instance()->notifyMaxPresetCountReached(maxPresetCount());
        return;
    }
    if (!m_repository)
        return;
    const QString name = own->name();
    const QString group = own->group();
    const QString notes = own->notes();
    takeOut(own);
    addPreset(ChannelPresetType, channelData.subType, creationScope, name, group, notes, channelData.data);
}

void PresetManager::changePresetDetails(Preset *preset, const QString &name, const QString &group,
                                        quint32 creationScope)
{
    if (!m_repository)
        return;
    const PresetHeader details{preset->type(), preset->subType(), creationScope, name,
                               group,          preset->notes()};
    if (!m_repository->updatePreset(preset->rowId(), details))
        return;
    // The listener gets the change as a removal and an addition of the same pointer. The removal
    // comes before setDetails, so the preset still shows its old name and group during that call.
    if (m_listener)
        m_listener->presetRemoved(preset);
    preset->setDetails(name, group, details.notes, creationScope);
    if (m_listener)
        m_listener->presetAdded(preset);
}

void PresetManager::renamePreset(IPreset *preset, const QString &name)
{
    if (Preset *own = find(preset))
        changePresetDetails(own, name, own->group(), own->creationScope());
}

void PresetManager::renamePresetGroup(const QString &oldName, const QString &newName)
{
    // The loop runs over the live list, which changePresetDetails leaves in its order and length.
    // A listener must not add or remove presets during these calls, as that would invalidate the
    // iteration.
    for (const auto &preset : m_presets) {
        if (preset->group() == oldName)
            changePresetDetails(preset.get(), preset->name(), newName, preset->creationScope());
    }
}

// Succeeds without touching the file when no presets are given. Presets that are unknown, or whose
// stored data is no JSON object, are left out, and the save can still return true.
bool PresetManager::savePresets(IFileProgressNotifier *notifier, const QString &fileUrl,
                                const QList<IPreset *> &presets)
{
    if (presets.isEmpty())
        return true;

    const QString path = QUrl(fileUrl).toLocalFile();
    QSaveFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly)) {
        if (notifier)
            notifier->error(IFileProgressNotifier::FileNotOpened);
        qCDebug(coreLog) << "Unable to create file" << fileUrl << "to save presets -"
                         << (path.isEmpty() ? QStringLiteral("not a local file") : file.errorString());
        return false;
    }

    FileProgressReporter reporter(notifier);
    reporter.setTotal(presets.size());
    QJsonArray entries;
    int written = 0;
    for (IPreset *given : presets) {
        // A preset that is not in the list has no row of ours.
        const Preset *preset = find(given);
        if (!preset || !m_repository)
            continue;
        const QJsonDocument data = QJsonDocument::fromJson(m_repository->presetData(preset->rowId()));
        if (!data.isObject())
            continue;
        // QJsonValue has no constructor for quint32, so those two values are widened to qint64,
        // which also keeps numbers above 2147483647 positive.
        entries.append(QJsonObject{
            {TypeKey, static_cast<qint64>(preset->type())},
            {SubTypeKey, preset->subType()},
            {CreationScopeKey, static_cast<qint64>(preset->creationScope())},
            {NameKey, preset->name()},
            {GroupKey, preset->group()},
            {NotesKey, preset->notes()},
            {DataKey, data.object()},
        });
        reporter.report(++written);
    }

    // An unfinished save leaves any earlier file as it was. commit alone misses
    // a short write that is still buffered, hence the flush.
    const QByteArray bytes = PresetFileCodec::encode(entries);
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        if (notifier)
            notifier->error(IFileProgressNotifier::FileNotOpened);
        qCDebug(coreLog) << "Unable to write file" << fileUrl << "to save presets -" << file.errorString();
        return false;
    }
    return true;
}

// Adds the file's presets to the current list and keeps those already there. Entries that fail
// readEntry are passed over, and reaching the limit ends the import but still returns true.
bool PresetManager::loadPresets(IFileProgressNotifier *notifier, const QString &fileUrl)
{
    const QString path = QUrl(fileUrl).toLocalFile();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        if (notifier)
            notifier->error(IFileProgressNotifier::FileNotOpened);
        qCDebug(coreLog) << "Unable to open file" << fileUrl << "to load presets -"
                         << (path.isEmpty() ? QStringLiteral("not a local file") : file.errorString());
        return false;
    }

    FileProgressReporter reporter(notifier);
    // One byte beyond the cap tells an oversized file without reading it all.
    const QByteArray bytes = file.read(MaxFileSize + 1);
    file.close();
    std::optional<QJsonArray> entries;
    // Oversized input leaves entries empty, so it ends in the same InvalidFormat report as bytes
    // the codec rejects. The cap is 33554432 bytes, and exactly that many are still decoded.
    if (bytes.size() <= MaxFileSize)
        entries = PresetFileCodec::decode(bytes);
    if (!entries) {
        if (notifier)
            notifier->error(IFileProgressNotifier::InvalidFormat);
        qCDebug(coreLog) << "Unable to load file" << fileUrl << "the file is not in corerct format...";
        return false;
    }

    const int total = entries->size();
    reporter.setTotal(total);
    for (int i = 0; i < total; ++i) {
        if (const std::optional<FileEntry> entry = readEntry(entries->at(i))) {
            const PresetHeader &details = entry->details;
            if (addPreset(details.type, details.subType, details.creationScope, details.name,
                          details.presetGroup, details.notes, entry->data) == RefusedAtLimit) {
                // The count covers this entry and all after it, readable or not: stopping at index
                // 7 of 10 reports 3. It is capped at 65535 to fit quint16.
                emit NotificationCenter::instance()->notifyMaxPresetCountReachedBulk(
                    maxPresetCount(), static_cast<quint16>(std::min(total - i, 0xFFFF)));
                break;
            }
        }
        reporter.report(i);
    }
    return true;
}

} // namespace Orvenna::Core
