/*
 * Observers that append each notification to a vector owned by the test, differing in how much of
 * it they keep. Both forms of valueChanged, with and without a change, go to the same vector, so
 * its order is the order of arrival. The vector is held by reference and must outlive the
 * observer.
 */
#pragma once

#include "model/property/IValueChangeObserver.h"

#include <utility>
#include <vector>

// Records the origin of every notification.
template <typename T> class OriginRecorder : public Orvenna::Common::IValueChangeObserver<T>
{
public:
    // Several recorders may share one vector, which then shows the order of notifications across
    // them.
    explicit OriginRecorder(std::vector<Orvenna::Common::ValueChangeOrigin> &origins) : m_origins(origins) {}
    void valueChanged(const T &, const T &, Orvenna::Common::ValueChangeOrigin origin) override
    {
        m_origins.push_back(origin);
    }
    void valueChanged(const T &, Orvenna::Common::ValueChangeOrigin origin) override
    {
        m_origins.push_back(origin);
    }

private:
    std::vector<Orvenna::Common::ValueChangeOrigin> &m_origins;
};

// Records the value and origin of every notification.
template <typename T> class ValueOriginRecorder : public Orvenna::Common::IValueChangeObserver<T>
{
public:
    explicit ValueOriginRecorder(std::vector<std::pair<T, Orvenna::Common::ValueChangeOrigin>> &calls)
        : m_calls(calls)
    {}
    // The change is dropped, so both forms leave the same kind of entry.
    void valueChanged(const T &value, const T &, Orvenna::Common::ValueChangeOrigin origin) override
    {
        m_calls.emplace_back(value, origin);
    }
    void valueChanged(const T &value, Orvenna::Common::ValueChangeOrigin origin) override
    {
        m_calls.emplace_back(value, origin);
    }

private:
    std::vector<std::pair<T, Orvenna::Common::ValueChangeOrigin>> &m_calls;
};

// Records the value, change and origin of every notification (a re-announcement has no change).
template <typename T> class ChangeRecorder : public Orvenna::Common::IValueChangeObserver<T>
{
public:
    // Holds copies, so an entry keeps the value as it was at the time of the call.
    struct Call
    {
        T value;
        T change;
        Orvenna::Common::ValueChangeOrigin origin;
    };
    explicit ChangeRecorder(std::vector<Call> &calls) : m_calls(calls) {}
    void valueChanged(const T &value, const T &change, Orvenna::Common::ValueChangeOrigin origin) override
    {
        m_calls.push_back({value, change, origin});
    }
    void valueChanged(const T &value, Orvenna::Common::ValueChangeOrigin origin) override
    {
        // The missing change is stored as T{}, which is 0 for a number; a reported change of 0
        // looks the same in the record.
        m_calls.push_back({value, T{}, origin});
    }

private:
    std::vector<Call> &m_calls;
};
