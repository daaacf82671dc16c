#pragma once

#include "database/repositories/ISqlProperty.h"

#include <utility>

namespace Orvenna {
namespace Database {

// A value column C and its twin C_saved. Floats compare by IEEE equality.
template <typename T> class MappedSqlProperty : public ISqlProperty
{
public:
    explicit MappedSqlProperty(T initial = T()) : m_value(initial), m_saved(std::move(initial)) {}

    const T &value() const { return m_value; }
    const T &savedValue() const { return m_saved; }

    // The setter rule of a record column; true when the live value changed.
    bool assign(const T &value)
    {
        if (m_savedFollowsValue)
            m_saved = value;
        if (value == m_value)
            return false;
        m_value = value;
        return true;
    }

    // Both values as read from a row; nothing is compared.
    void load(T value, T saved)
    {
        m_value = std::move(value);
        m_saved = std::move(saved);
    }

    bool revert() override
    {
        if (m_saved == m_value)
            return false;
        m_value = m_saved;
        return true;
    }

    bool save() override
    {
        if (m_value == m_saved)
            return false;
        m_saved = m_value;
        return true;
    }

    void setSavedFollowsValue() override { m_savedFollowsValue = true; }
    bool isModified() const override { return !(m_value == m_saved); }

private:
    bool m_savedFollowsValue = false;
    T m_value;
    T m_saved;
};

} // namespace Database
} // namespace Orvenna
