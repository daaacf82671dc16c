/*
 * Keeps two lists of gangs, one per member kind, and pairs each gang with a stored record that
 * supplies its id and colour. The lists hold shared pointers while callers get weak ones, so a
 * gang normally dies once it leaves its list. The public methods pick the list and the record
 * type, then hand over to templates that serve both kinds. Removal and pruning mark a gang as
 * removed, delete its record and take it off the list, whereas reloading discards both lists and
 * rebuilds them from the records.
 */
#include "assembly/gangs/GangManager.h"

#include "model/records/IGangData.h"
#include "model/repositories/IGangRepository.h"

#include <utility>

namespace OrvennaCore {

namespace {

// The result is a snapshot: its entries expire when their gangs are destroyed, and gangs made
// later do not show up in it.
template <typename T> QList<std::weak_ptr<Gang<T>>> weakList(const QList<std::shared_ptr<Gang<T>>> &list)
{
    QList<std::weak_ptr<Gang<T>>> result;
    result.reserve(list.size());
    for (const auto &gang : list)
        result.append(gang);
    return result;
}

// Scans in list order and returns the first match, or an empty pointer when no gang has the id.
template <typename T> std::weak_ptr<Gang<T>> findGang(const QList<std::shared_ptr<Gang<T>>> &list, quint64 id)
{
    for (const auto &gang : list) {
        if (gang->id == id)
            return gang;
    }
    return {};
}

} // namespace

GangManager::GangManager(std::shared_ptr<IGangRepository> repository, IConsoleState *consoleState)
    : m_repository(std::move(repository)), m_consoleState(consoleState)
{}

GangManager::~GangManager() = default;

QList<std::weak_ptr<Gang<IGraphicEqualiser>>> GangManager::graphicEqualiserGangs() const
{
    return weakList(m_graphicEqualiserGangs);
}

QList<std::weak_ptr<Gang<IGangableChannel>>> GangManager::channelGangs() const
{
    return weakList(m_channelGangs);
}

std::weak_ptr<Gang<IGraphicEqualiser>> GangManager::makeGraphicEqualiserGang(const QString &color)
{
    return makeGang(m_graphicEqualiserGangs, IGangData::GraphicEqualiserGangType, color);
}

std::weak_ptr<Gang<IGraphicEqualiser>> GangManager::graphicEqualiserGang(quint64 id) const
{
    return findGang(m_graphicEqualiserGangs, id);
}

std::weak_ptr<Gang<IGangableChannel>> GangManager::makeChannelGang(const QString &color)
{
    return makeGang(m_channelGangs, IGangData::ChannelGangType, color);
}

std::weak_ptr<Gang<IGangableChannel>> GangManager::channelGang(quint64 id) const
{
    return findGang(m_channelGangs, id);
}

// Dropped gangs keep their records and do not tell their members.
void GangManager::reloadGangs()
{
    // Clearing comes before the repository check, so without a repository both lists end up empty.
    m_graphicEqualiserGangs.clear();
    m_channelGangs.clear();
    if (!m_repository)
        return;
    for (const auto &weakRecord : m_repository->all()) {
        const auto record = weakRecord.lock();
        if (!record)
            continue;
        // The test is one-sided: a record of whatever other type becomes a graphic equaliser gang.
        if (record->gangType() == IGangData::ChannelGangType) {
            m_channelGangs.append(std::make_shared<Gang<IGangableChannel>>(m_consoleState, record->id(),
                                                                           record->color(), this));
        } else {
            m_graphicEqualiserGangs.append(std::make_shared<Gang<IGraphicEqualiser>>(
                m_consoleState, record->id(), record->color(), this));
        }
    }
}

void GangManager::pruneGangs()
{
    prune(m_graphicEqualiserGangs);
    prune(m_channelGangs);
}

void GangManager::removeGang(Gang<IGangableChannel> *gang)
{
    removeFrom(m_channelGangs, gang);
}

void GangManager::removeGang(Gang<IGraphicEqualiser> *gang)
{
    removeFrom(m_graphicEqualiserGangs, gang);
}

template <typename T>
std::weak_ptr<Gang<T>> GangManager::makeGang(GangList<T> &list, int gangType, const QString &color)
{
    if (!m_repository)
        return {};
    // The record comes first because the gang takes its id and colour from it. If none could be
    // made, the list stays unchanged.
    const auto record = m_repository->create(gangType, color).lock();
    if (!record)
        return {};
    auto gang = std::make_shared<Gang<T>>(m_consoleState, record->id(), record->color(), this);
    list.append(gang);
    return gang;
}

// Every gang with the id goes; the erased ones tell their remaining members.
template <typename T> void GangManager::removeFrom(GangList<T> &list, Gang<T> *gang)
{
    if (!gang)
        return;
    // The id decides what is erased, not the pointer, and the record is deleted even if no listed
    // gang matches.
    const quint64 id = gang->id;
    // Holds the erased gangs until return, so a destructor triggered here runs after the loop and
    // the record removal, not in the middle of the iteration.
    GangList<T> erased;
    for (auto it = list.begin(); it != list.end();) {
        if ((*it)->id == id) {
            (*it)->removed.store(true);
            erased.append(std::move(*it));
            it = list.erase(it);
        } else {
            ++it;
        }
    }
    if (m_repository)
        m_repository->remove(id);
}

template <typename T> void GangManager::prune(GangList<T> &list)
{
    GangList<T> erased;
    for (auto it = list.begin(); it != list.end();) {
        // A count of 0 or 1 removes the gang; 2 keeps it.
        if ((*it)->memberCount() < 2) {
            (*it)->removed.store(true);
            // The id must be read here, since the move below leaves the list entry null.
            if (m_repository)
                m_repository->remove((*it)->id);
            erased.append(std::move(*it));
            it = list.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace OrvennaCore
