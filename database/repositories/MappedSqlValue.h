#pragma once

#include "database/repositories/ISqlProperty.h"

#include <utility>

namespace Orvenna {
namespace Database {

// A value column without saved twin: never reverted, saved or reported as modified.
template <typename T> class MappedSqlValue : public ISqlProperty
{
public:
    explicit MappedSqlValue(T initial = T()) : m_value(std::move(initial)) {}

    const T &value() const { return m_value; }

    bool assign(const T &value)
    {
        if (value == m_value)
            return false;
        m_value = value;
        return true;
    }

    void load(T value) { m_value = std::move(value); }

    bool revert() override { return false; }
    bool save() override { return false; }
    void setSavedFollowsValue() override {}
    bool isModified() const override { return false; }

private:
    T m_value;
};

} // namespace Database
} // namespace Orvenna
