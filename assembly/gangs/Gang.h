#pragma once

#include "assembly/gangs/GangMemberNotices.h"
#include "assembly/gangs/IGangRemover.h"

#include <QString>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <limits>
#include <mutex>
#include <type_traits>
#include <vector>

namespace OrvennaCore {

class IConsoleState;
class IGangableChannel;

// A set of channels or graphic equalisers whose edits are copied between them. Owned only
// by the gang manager; everybody else holds weak references.
//
// Members join and leave from the GUI thread and from recall workers, so the lists are
// guarded and walked as copies.
template <typename T> class Gang
{
public:
    // A channel gang holds at most 10 channels; a graphic-equaliser gang has no limit.
    static constexpr std::size_t MaximumMembers =
        std::is_same_v<T, IGangableChannel> ? 10 : std::numeric_limits<std::size_t>::max();

    Gang(IConsoleState *consoleState, quint64 id, const QString &color, IGangRemover<T> *remover)
        : consoleState(consoleState), id(id), color(color), remover(remover)
    {}

    Gang(const Gang &) = delete;
    Gang &operator=(const Gang &) = delete;

    // A gang dropped by its manager clears its remaining members' gang ids.
    ~Gang()
    {
        if (!removed.load())
            return;
        for (T *member : members())
            GangMemberNotices::gangChanged(member, 0);
    }

    IConsoleState *const consoleState;
    const quint64 id;
    const QString color;
    IGangRemover<T> *const remover;
    // Set while a signal-driven change is copied to the members.
    std::atomic<bool> propagating{false};
    std::atomic<bool> removed{false};

    // The first member whose touch has not ended, or null.
    T *leadingMember() const
    {
        std::lock_guard<std::mutex> lock(touchedMutex);
        return m_touchedMembers.empty() ? nullptr : m_touchedMembers.front();
    }

    // A copy of the members, in joining order.
    std::vector<T *> members() const
    {
        std::lock_guard<std::mutex> lock(membersMutex);
        return m_members;
    }

    std::size_t memberCount() const
    {
        std::lock_guard<std::mutex> lock(membersMutex);
        return m_members.size();
    }

    bool hasMember(const T *member) const
    {
        std::lock_guard<std::mutex> lock(membersMutex);
        return std::find(m_members.begin(), m_members.end(), member) != m_members.end();
    }

    // Appends the member; refused for null, a listed member or a full gang.
    bool addMember(T *member)
    {
        std::lock_guard<std::mutex> lock(membersMutex);
        if (!member || m_members.size() >= MaximumMembers ||
            std::find(m_members.begin(), m_members.end(), member) != m_members.end())
            return false;
        m_members.push_back(member);
        return true;
    }

    // Takes the member out and clears its gang id; an emptied gang removes itself. A
    // member that leaves while touched no longer leads: it could never release the others.
    bool removeMember(T *member)
    {
        if (member) {
            eraseMember(member);
            const bool wasTouched = untouch(member);
            GangMemberNotices::gangChanged(member, 0);
            if (leadingMember())
                GangMemberNotices::updateGangLock(member);
            if (wasTouched) {
                for (T *other : members())
                    GangMemberNotices::updateGangLock(other);
            }
        }
        removeWhenEmpty();
        return true;
    }

    // For a member being destroyed: taken out without being told.
    void forgetMember(T *member)
    {
        if (!member)
            return;
        eraseMember(member);
        if (untouch(member)) {
            for (T *other : members())
                GangMemberNotices::updateGangLock(other);
        }
        removeWhenEmpty();
    }

    // Appends a touch and answers how many touches are listed.
    std::size_t touch(T *member)
    {
        std::lock_guard<std::mutex> lock(touchedMutex);
        m_touchedMembers.push_back(member);
        return m_touchedMembers.size();
    }

    // Removes every touch of the member; true when it had any.
    bool untouch(T *member)
    {
        std::lock_guard<std::mutex> lock(touchedMutex);
        const auto end = std::remove(m_touchedMembers.begin(), m_touchedMembers.end(), member);
        const bool had = end != m_touchedMembers.end();
        m_touchedMembers.erase(end, m_touchedMembers.end());
        return had;
    }

private:
    void eraseMember(T *member)
    {
        std::lock_guard<std::mutex> lock(membersMutex);
        m_members.erase(std::remove(m_members.begin(), m_members.end(), member), m_members.end());
    }

    void removeWhenEmpty()
    {
        if (memberCount() == 0 && remover && !removed.load())
            remover->removeGang(this);
    }

    std::vector<T *> m_members;
    std::vector<T *> m_touchedMembers;
    mutable std::mutex touchedMutex;
    mutable std::mutex membersMutex;
};

} // namespace OrvennaCore
