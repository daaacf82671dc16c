#pragma once

#include "assembly/gangs/Gang.h"
#include "assembly/gangs/GangMemberNotices.h"

#include "model/IGangController.h"

#include <memory>
#include <mutex>
#include <type_traits>

namespace OrvennaCore {

// The member's side of a gang: joins and leaves it and keeps track of who leads.
// Recall workers join from the pool thread, so the gang reference is locked.
template <typename T> class GangController : public IGangController<T>
{
public:
    explicit GangController(T *member) : m_member(member) {}

    GangController(const GangController &) = delete;
    GangController &operator=(const GangController &) = delete;

    // A destroyed member leaves its gang without being told.
    ~GangController() override
    {
        if (const auto gang = takeGang())
            gang->forgetMember(m_member);
    }

    std::weak_ptr<Gang<T>> gang() const override
    {
        std::lock_guard<std::mutex> lock(m_gangMutex);
        return m_gang;
    }

    T *member() const override { return m_member; }

    int leadState() const override
    {
        const auto gang = this->gang().lock();
        if (!gang)
            return NoLeader;
        const T *leader = gang->leadingMember();
        if (!leader)
            return NoLeader;
        return leader == m_member ? LeadsItself : LedByOther;
    }

    void setTouched(bool touched) override
    {
        const auto gang = this->gang().lock();
        if (!gang)
            return;
        // An ended touch always re-evaluates: the member's own release reopened its loads.
        bool update = true;
        if (touched)
            update = gang->touch(m_member) == 1;
        else
            gang->untouch(m_member);
        if (update) {
            for (T *member : gang->members())
                GangMemberNotices::updateGangLock(member);
        }
    }

    // Joining the own gang changes nothing; an expired or full gang keeps the old one.
    bool joinGang(const std::weak_ptr<Gang<T>> &target) override
    {
        const auto gang = target.lock();
        if (!gang || !m_member)
            return false;
        const auto current = this->gang().lock();
        if (current == gang && gang->hasMember(m_member))
            return true;
        if (!gang->addMember(m_member))
            return false;
        if (current && current != gang)
            current->removeMember(m_member);
        {
            std::lock_guard<std::mutex> lock(m_gangMutex);
            m_gang = gang;
        }
        GangMemberNotices::gangChanged(m_member, gang->id);
        if (gang->leadingMember())
            GangMemberNotices::updateGangLock(m_member);
        return true;
    }

    bool leaveGang() override
    {
        if (const auto gang = takeGang())
            gang->removeMember(m_member);
        return false;
    }

private:
    static constexpr int NoLeader = 0;
    static constexpr int LeadsItself = 1;
    static constexpr int LedByOther = 2;

    std::shared_ptr<Gang<T>> takeGang()
    {
        std::lock_guard<std::mutex> lock(m_gangMutex);
        const auto gang = m_gang.lock();
        m_gang.reset();
        return gang;
    }

    T *const m_member;
    mutable std::mutex m_gangMutex;
    std::weak_ptr<Gang<T>> m_gang;
};

} // namespace OrvennaCore
